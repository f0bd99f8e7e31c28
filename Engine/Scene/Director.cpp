/*
 * Keeps a stack of scenes and brings the running scene into line with its top once a frame, at
 * once or through a transition. Stack calls only record the wish: removed scenes wait in a list,
 * and a transition waits beside the stack until the next step. Each step switches scenes, then
 * runs actions and timers, and last releases the objects kept for the frame.
 */
#include "Engine/Scene/Director.h"

#include "Engine/Actions/ActionRunner.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Transition.h"

namespace engine {

Director& director() {
    static Director& instance = *new Director;
    return instance;
}

Director::Director() : actions_(std::make_unique<ActionRunner>()) {}

// Defined here because the header only declares `ActionRunner` and `Transition`, which must be
// complete to be destroyed.
Director::~Director() = default;

// Puts a transition aside and returns the scene it leads to. A plain scene clears the transition
// of an earlier change, so the latest change decides how the switch looks.
Ref<Scene> Director::unwrap(Ref<Scene> scene) {
    pendingTransition_ = dynamic_cast<Transition*>(scene.get());
    if (pendingTransition_) scene = pendingTransition_->incoming();
    if (!scene) log::error("a scene that could not be made was to be shown");
    return scene;
}

void Director::dropTop() {
    // The scene may be running still, so its clean-up waits for the switch.
    dropped_.push_back(stack_.back());
    stack_.pop_back();
}

void Director::pushScene(Ref<Scene> scene) {
    if ((scene = unwrap(scene))) stack_.push_back(scene);
}

void Director::replaceScene(Ref<Scene> scene) {
    if (!(scene = unwrap(scene))) return;
    if (!stack_.empty()) dropTop();
    stack_.push_back(scene);
}

void Director::popScene() {
    if (stack_.size() <= 1) return log::warning("the last scene cannot be popped");
    pendingTransition_ = nullptr;
    dropTop();
}

void Director::popToRootScene() {
    while (stack_.size() > 1) popScene();
}

bool Director::isChangingScene() const {
    return transition_ || (!stack_.empty() && stack_.back() != running_);
}

void Director::setOverlay(Ref<Node> overlay) {
    if (overlay == overlay_) return;
    if (const Ref<Node> old = overlay_) {
        // The overlay may be replaced from one of its own callbacks, so it must outlive this call.
        keepUntilFrameEnds(old);
        old->exit();
        old->cleanUp();
    }
    overlay_ = overlay;
    if (!overlay) return;
    overlay->enter();
    overlay->finishEntering();
}

void Director::switchScenes() {
    if (transition_ && transition_->finished_) endTransition();
    if (transition_) return;
    // A scene pushed and popped within one frame ends here: the top is the running scene again,
    // and the other is cleaned up without having been entered.
    if (!isChangingScene()) return cleanUpDropped();
    // The first scene has nothing to change from, so its transition is passed over.
    if (pendingTransition_ && running_) return beginTransition();

    pendingTransition_ = nullptr;
    if (running_) running_->exit();
    running_ = stack_.back();
    cleanUpDropped();
    running_->enter();
    running_->finishEntering();
}

void Director::beginTransition() {
    input_.touchCancelled();
    // Handlers of the cancelled touch may change the stack and clear the transition; the next
    // frame then makes the switch.
    if (!pendingTransition_) return;
    transition_ = std::exchange(pendingTransition_, nullptr);
    // The outgoing scene is not left yet: both scenes run until `endTransition`, which also tells
    // the incoming one that its entry is finished.
    transition_->outgoing_ = std::exchange(running_, transition_->incoming_);
    running_->enter();
    transition_->enter();
    transition_->finishEntering();
}

void Director::endTransition() {
    const Ref<Transition> transition = std::exchange(transition_, nullptr);
    transition->exit();
    transition->cleanUp();
    for (Scene* scene : {transition->outgoing(), transition->incoming()}) {
        scene->setVisible(true);
        scene->setPosition({});
    }
    transition->outgoing()->exit();
    running_->finishEntering();
}

void Director::cleanUpDropped() {
    // The list is emptied first, so scenes dropped by clean-up hooks land in a new one and do not
    // disturb the loop.
    for (const Ref<Scene>& scene : std::exchange(dropped_, {})) {
        // A scene that was dropped and then pushed again is still in use.
        if (std::ranges::count(stack_, scene) > 0) continue;
        if (scene == running_) {
            dropped_.push_back(scene);
        } else {
            scene->cleanUp();
        }
    }
}

void Director::step(float seconds) {
    if (!animating_) return;
    ++frameCount_;
    Clock::advance(seconds);
    switchScenes();
    // Counted before the actions run, so timers that they add are not included.
    const size_t timerCount = scheduler_.timerCount();
    actions_->step(seconds);
    scheduler_.step(seconds, timerCount);
    // Swapped out before it is destroyed, since a destructor may ask to keep further objects.
    std::exchange(keptForFrame_, {});
}

Scene* Director::drawnScene() const {
    return transition_ ? transition_.get() : running_.get();
}

void Director::visit(Renderer& renderer) {
    if (Scene* scene = drawnScene()) scene->visit(renderer, {});
    if (overlay_) overlay_->visit(renderer, {});
}

void Director::shutDown() {
    input_ = {};
    if (transition_) {
        dropped_.push_back(transition_);
        dropped_.push_back(transition_->outgoing_);
    }
    while (!stack_.empty()) dropTop();
    // For scenes that are not running, `exit` does nothing.
    for (const Ref<Scene>& scene : std::vector(dropped_)) scene->exit();
    // Cleared before the clean-up, which would otherwise put the running scene back on the list.
    running_ = transition_ = pendingTransition_ = nullptr;
    cleanUpDropped();
    setOverlay(nullptr);
    while (!keptForFrame_.empty()) std::exchange(keptForFrame_, {});
    animating_ = true;
    quitting_ = false;
}

}  // namespace engine
