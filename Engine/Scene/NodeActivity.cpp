// What runs on a node: its actions, timers and listeners.
#include "Engine/Actions/ActionRunner.h"
#include "Engine/Input/Listener.h"
#include "Engine/Scene/Director.h"

namespace engine {
namespace {

const char* const kUpdateKey = "(update)";

}  // namespace

// One RunningAction is shared by this node's list, the director's runner and, through its run
// state, the started playback. Setting stopped on that state is therefore how the node tells the
// others to end it.
void Node::run(const Action& action) {
    const auto running = std::make_shared<RunningAction>(Action::Run{*this}, action.duration(), action.tag());
    running->playback = action.start(running->run);
    actions_.push_back(running);
    director().actions().add(running);
}

void Node::stopAllActions() {
    // The member is emptied first, so the node already lists no actions when the old list is
    // released after the loop.
    for (const auto& action : std::exchange(actions_, {})) action->run.stopped = true;
}

void Node::stopAction(int tag) {
    // Works on a copy, because the loop erases from the member and a stop callback may change it
    // too.
    for (const auto& action : std::vector(actions_)) {
        // The tag is tested first, so actions with another tag keep their flag. The exchange then
        // marks a match and skips one that was stopped already, so its stop callback is not called
        // from here again.
        if (action->tag != tag || std::exchange(action->run.stopped, true)) continue;
        std::erase(actions_, action);
        if (action->playback.stop) action->playback.stop();
    }
}

bool Node::isRunningAction(int tag) const {
    return std::ranges::any_of(actions_, [tag](const auto& action) { return action->tag == tag; });
}

void Node::schedule(const std::string& key, float interval, TimerCallback callback) {
    schedule(key, Timing{.interval = interval}, std::move(callback));
}

void Node::schedule(const std::string& key, Timing timing, TimerCallback callback) {
    // The node is passed twice: as the owner that the key belongs to, and as the node whose
    // activity decides whether the timer runs.
    director().scheduler().schedule(this, key, timing, std::move(callback), this);
}

void Node::scheduleOnce(const std::string& key, float delay, TimerCallback callback) {
    schedule(key, Timing::once(delay), std::move(callback));
}

void Node::unschedule(const std::string& key) {
    director().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return director().scheduler().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    // Goes through the same keys as other timers, so calling this twice keeps one timer, and a
    // timer scheduled under the same text would replace this one's callback.
    schedule(kUpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::unscheduleAll() {
    director().scheduler().unscheduleAll(this);
}

ListenerId Node::addListener(std::shared_ptr<Listener> listener) {
    // One counter serves all nodes, so an id from one node does not match a listener of another.
    // The first id is 1.
    static ListenerId lastId = 0;
    listener->id = ++lastId;
    listeners_.push_back(std::move(listener));
    return lastId;
}

ListenerId Node::addTouchListener(TouchListener listener) {
    return addListener(std::make_shared<Listener>(Listener{.touch = std::move(listener)}));
}

ListenerId Node::addKeyListener(KeyListener listener) {
    return addListener(std::make_shared<Listener>(Listener{.key = std::move(listener)}));
}

ListenerId Node::addTiltListener(TiltListener listener) {
    return addListener(std::make_shared<Listener>(Listener{.tilt = std::move(listener)}));
}

ListenerId Node::listen(const std::string& eventName, EventHandler handler) {
    const auto whileListening = [this, handler = std::move(handler)](const std::any& payload) {
        // Holds the node until the handler returns, even if the handler drops the last other
        // reference to it.
        const Ref<Node> self = this;
        // Asked at delivery, so an event that comes while the node is not listening is dropped and
        // not kept for later.
        if (isListening()) handler(payload);
    };
    return addListener(
        std::make_shared<Listener>(Listener{.event = director().events().subscribe(eventName, whileListening)}));
}

void Node::setSwallowsTouches(ListenerId id, bool swallows) {
    for (const auto& listener : listeners_) {
        if (listener->id == id) listener->touch.swallows = swallows;
    }
}

void Node::removeListener(ListenerId id) {
    const auto found = std::ranges::find(listeners_, id, &Listener::id);
    // An unknown or already removed id changes nothing. Otherwise the listener is marked and its
    // subscription released before the erase, since others may still share the object and can tell
    // from the mark that it is gone.
    if (found == listeners_.end()) return;
    (*found)->removed = true;
    (*found)->event.reset();
    listeners_.erase(found);
}

void Node::forListeners(bool withSubtree, const std::function<void(Node&)>& change) {
    if (withSubtree) return walk(change);
    change(*this);
}

void Node::removeListeners(bool withSubtree) {
    // The list is read afresh on each pass, and each removal shortens it by at least one, so the
    // loop ends when it is empty.
    forListeners(withSubtree, [](Node& node) {
        while (!node.listeners_.empty()) node.removeListener(node.listeners_.back()->id);
    });
}

void Node::pauseListeners(bool withSubtree) {
    // A flag and not a count: one resume undoes several pauses. The listeners stay in the list.
    forListeners(withSubtree, [](Node& node) { node.listenersPaused_ = true; });
}

void Node::resumeListeners(bool withSubtree) {
    forListeners(withSubtree, [](Node& node) { node.listenersPaused_ = false; });
}

}  // namespace engine
