/*
 * Plays the keyed animations of one layout file on the tree of whichever node runs it. Starting a
 * play sets the frame range and shows its first frame; after that the action made in runOn calls
 * advance, which moves the frame, writes the changed channel values to the nodes and then fires
 * the callbacks that were passed. Channels are matched to nodes when a frame is shown, and again
 * whenever bound_ has been cleared. Callbacks may start, stop or seek this same timeline, so take_
 * is compared around them and the rest of an outdated step is dropped.
 */
#include "Engine/Layout/Timeline.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Layout/LayoutMark.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widgets/ImageView.h"

namespace engine {
namespace {

using formats::AnimationT;
using formats::ChannelT;
using formats::Property;

/// Sums of frame times fall this little short of whole frames.
constexpr float kFrameTolerance = 0.01f;

// Searches depth first, the node itself before its children, so the first match in tree order
// wins.
Node* findNode(Node& node, const std::function<bool(const LayoutMark::Origin&)>& matches) {
    if (node.layoutMark() && std::ranges::any_of(node.layoutMark()->origins, matches)) return &node;
    for (const auto& child : node.children()) {
        if (Node* found = findNode(*child, matches)) return found;
    }
    return nullptr;
}

Node* findTarget(Node& runner, uint32_t layout, const ChannelT& channel) {
    const LayoutMark::Origin wanted{layout, channel.target};
    if (Node* made = findNode(runner, [&](const auto& origin) { return origin == wanted; })) return made;
    // Names count only in a tree that the file had no part in: in its own, a namesake is another node.
    if (findNode(runner, [&](const auto& origin) { return origin.layout == layout; })) return nullptr;
    return channel.name.empty() ? nullptr : runner.findByName(channel.name);
}

void showPicture(Node& node, const std::string& file) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        // The cast names the overload, since a bare nullptr could fit more than one pointer type.
        if (file.empty()) return sprite->setFrame(static_cast<SpriteFrame*>(nullptr));
        sprite->setTexture(file);
    } else if (auto* image = dynamic_cast<ImageView*>(&node)) {
        image->setPicture(file);
    }
}

/// What the channel's keys will show, loaded when it is bound, so that each picture is decoded before its key comes.
std::vector<Ref<SpriteFrame>> picturesAhead(Node& node, const ChannelT& channel) {
    std::vector<Ref<SpriteFrame>> pictures;
    if (channel.property != Property::Picture) return pictures;
    const bool isSprite = dynamic_cast<Sprite*>(&node) != nullptr;
    if (!isSprite && !dynamic_cast<ImageView*>(&node)) return pictures;
    for (const std::string& file : channel.pictures) {
        if (file.empty()) continue;
        // The way of loading depends on the node's type, as it does in showPicture.
        pictures.push_back(isSprite ? SpriteFrame::load(file) : ImageView::findPicture(file));
    }
    return pictures;
}

// Starts from the node's present colour, so that separate red, green and blue channels add up
// instead of undoing each other.
void setTint(Node& node, std::uint8_t Color::*part, float value) {
    Color color = node.color();
    color.*part = formats::toByte(value);
    node.setColor(color);
}

void write(Node& node, const ChannelT& channel, float value) {
    switch (channel.property) {
        case Property::X:
            return node.setPositionX(value);
        case Property::Y:
            return node.setPositionY(value);
        case Property::Rotation:
            return node.setRotation(value);
        case Property::ScaleX:
            return node.setScaleX(value);
        case Property::ScaleY:
            return node.setScaleY(value);
        case Property::Opacity:
            return node.setOpacity(formats::toByte(value));
        case Property::Red:
            return setTint(node, &Color::r, value);
        case Property::Green:
            return setTint(node, &Color::g, value);
        case Property::Blue:
            return setTint(node, &Color::b, value);
        case Property::Visible:
            return node.setVisible(value != 0);
        case Property::Picture:
            return showPicture(node, formats::pictureOf(channel, value));
        case Property::Z:
            return node.setZOrder(std::lround(value));
        default:
            return;
    }
}

// Only X is measured by the width; every other property gets the height. A node without a parent
// is measured by the window.
float parentExtent(const Node& node, Property property) {
    const Size size = node.parent() ? node.parent()->contentSize() : windowSize();
    return property == Property::X ? size.width : size.height;
}

float endOf(const AnimationT& animation) {
    return static_cast<float>(animation.start) + animation.length;
}

}  // namespace

// The channel belongs to layout_, which the timeline holds. The node is weak, so one that has been
// removed is skipped. The last sampled value is kept to write changes only, and the pictures are
// here just to stay loaded.
struct Timeline::Binding {
    const ChannelT* channel;
    WeakRef<Node> node;
    std::optional<float> written;
    std::vector<Ref<SpriteFrame>> pictures;
};

Timeline::Timeline(std::string file, std::shared_ptr<const formats::LayoutT> layout)
    : file_(std::move(file)), layout_(std::move(layout)) {}

Timeline::~Timeline() = default;

Ref<Timeline> Timeline::load(const std::string& file) {
    const auto layout = formats::readLayout(file);
    return layout ? make<Timeline>(file, layout) : nullptr;
}

Ref<Timeline> Timeline::clone() const {
    // The parsed layout is shared, not read again.
    return make<Timeline>(file_, layout_);
}

void Timeline::runOn(Node* node) {
    if (!node) return log::error("no node to run the timeline of %s", file_.c_str());
    runner_ = node;
    bound_ = nullptr;
    // The action holds a strong reference, so the node keeps the timeline alive. After another
    // runOn the older action stays on its node but does nothing, because its run number no longer
    // matches.
    const auto starter = [self = Ref<Timeline>(this), run = ++run_](Action::Run&) {
        return Action::Playback{[self, run, before = 0.0](double now) mutable {
            // Turns the action's running time into a step: 0.5 followed by 0.75 advances by 0.25.
            if (run == self->run_) self->advance(now - std::exchange(before, now));
        }};
    };
    node->run(Action(Action::kEndless, starter));
    if (playing_) show();
}

const AnimationT* Timeline::find(const std::string& animation) const {
    return formats::findAnimation(layout_->animations, animation);
}

bool Timeline::has(const std::string& animation) const {
    return find(animation) != nullptr;
}

float Timeline::duration(const std::string& animation) const {
    const AnimationT* found = find(animation);
    return found ? found->length * kFrameSeconds : 0;
}

bool Timeline::play(const std::string& animation, bool loop) {
    const AnimationT* found = find(animation);
    if (!found) {
        log::error("no animation \"%s\" in %s", animation.c_str(), file_.c_str());
        return false;
    }
    start(found, found->start, endOf(*found), loop);
    return true;
}

void Timeline::playFrames(int first, int last, bool loop) {
    start(nullptr, first, last, loop);
}

void Timeline::playMotion(const AnimationT& motion) {
    // Only a bare pointer to the motion is kept, so the motion has to outlive its playing.
    start(&motion, 0, motion.length, true);
}

void Timeline::start(const AnimationT* animation, float first, float last, bool loop) {
    named_ = animation;
    name_ = animation ? animation->name : "";
    first_ = first;
    // A range that ends before it begins shrinks to its first frame: 30 to 20 becomes 30 to 30.
    last_ = std::max(first, last);
    loop_ = loop;
    playing_ = true;
    // Forces a new binding, which forgets the written values, so that the first frame writes every
    // property even if something else changed it meanwhile.
    bound_ = nullptr;
    ++take_;
    rewind();
    show();
}

void Timeline::rewind() {
    frame_ = first_;
    // Starting just below the first frame makes a cue on that frame due: with a first frame of 10
    // this is 9.99.
    cuedUpTo_ = first_ - kFrameTolerance;
}

void Timeline::stop() {
    playing_ = false;
    ++take_;
}

int Timeline::frame() const {
    return std::lround(std::floor(frame_));
}

void Timeline::setFrame(int frame) {
    // Cues up to and including this frame count as done; later ones still fire if it plays on.
    frame_ = cuedUpTo_ = frame;
    // At rest the frame alone decides which animation is shown; during play the named one stays.
    if (!playing_) named_ = nullptr;
    bound_ = nullptr;
    ++take_;
    show();
}

void Timeline::setEndCallback(const std::string& animation, Callback callback) {
    endCallbacks_[animation] = std::move(callback);
}

void Timeline::setFrameCallback(const std::string& animation, int frame, Callback callback) {
    const AnimationT* found = find(animation);
    if (!found) return log::error("no animation \"%s\" in %s", animation.c_str(), file_.c_str());
    // Keyed by the frame within the file: frame 5 of an animation that starts at 40 is stored as
    // 45. So playFrames over 45 fires it too, and a second callback for 45 replaces the first.
    frameCallbacks_[found->start + frame] = std::move(callback);
}

const AnimationT* Timeline::animationAt(float frame) const {
    if (named_) return named_;
    for (const auto& animation : layout_->animations) {
        // Both ends are included, so on a shared border the animation that comes first in the file
        // wins: with 0 to 20 and 20 to 40, frame 20 belongs to the first.
        if (animation->start <= frame && frame <= endOf(*animation)) return animation.get();
    }
    return nullptr;
}

// Needs a live runner, which show checks. Nodes added to the tree later are not found until the
// next binding.
void Timeline::bind(const AnimationT* animation) {
    bound_ = animation;
    bindings_.clear();
    for (const auto& channel : animation->channels) {
        Node* node = findTarget(*runner_.get(), layout_->id, *channel);
        if (node) bindings_.push_back({channel.get(), node, std::nullopt, picturesAhead(*node, *channel)});
    }
}

void Timeline::show() {
    const AnimationT* animation = animationAt(frame_);
    if (!animation || !runner_) return;
    if (animation != bound_) bind(animation);
    for (Binding& binding : bindings_) {
        Node* node = binding.node.get();
        if (!node) continue;
        const ChannelT& channel = *binding.channel;
        const auto value = formats::sample(channel, frame_ - animation->start, parentExtent(*node, channel.property));
        // A channel at rest leaves its property to whoever else wants to change it.
        if (std::exchange(binding.written, value) != value && value) write(*node, channel, *value);
    }
}

void Timeline::advance(float seconds) {
    if (!playing_) return;
    // A callback may drop the last other reference to this timeline.
    const Ref<Timeline> keep = this;
    const unsigned take = take_;
    float target = frame_ + seconds * speed_ * kFramesPerSecond;
    // A sum such as 19.995 counts as 20, so that the cues and the end of the pass come in this
    // step and not one later.
    if (std::abs(target - std::round(target)) < kFrameTolerance) target = std::round(target);

    // Stops at the last frame first, so that cues near the end fire before the end callbacks and
    // before a loop wraps.
    moveTo(std::min(target, last_));
    if (take != take_ || target < last_) return;
    finishPass();
    if (take != take_ || !playing_) return;
    rewind();
    // Carries the overshoot into the next pass: with frames 0 to 20, a target of 23 goes to 3. A
    // target of 45 goes to 5, and the whole pass skipped in between fires nothing.
    if (last_ > first_) moveTo(first_ + std::fmod(target - last_, last_ - first_));
}

void Timeline::moveTo(float frame) {
    frame_ = frame;
    show();
    const unsigned take = take_;
    const auto cues = cuesUpTo(frame);
    // Set before the cues run, so that a callback which plays or seeks has the last word. The cues
    // were collected beforehand, so callbacks may also be replaced meanwhile.
    cuedUpTo_ = frame;
    for (const Callback& cue : cues) {
        if (take == take_) cue();
    }
}

std::vector<Timeline::Callback> Timeline::cuesUpTo(float frame) const {
    // Sorts the cues by frame; at equal frames, events come before frame callbacks because they
    // are inserted first.
    std::multimap<float, Callback> due;
    // Open below and closed above: going from 10 to 12 fires a cue at 12 now, and the next step
    // does not repeat it.
    const auto isDue = [&](float at) { return at > cuedUpTo_ && at <= frame; };
    for (const auto& animation : layout_->animations) {
        for (const auto& event : animation->events) {
            const float at = animation->start + event->frame;
            // With no named animation, as after playFrames, the events of every animation in the
            // range count.
            const bool belongs = !named_ || named_ == animation.get();
            if (eventCallback_ && belongs && isDue(at)) due.emplace(at, std::bind(eventCallback_, event->name));
        }
    }
    for (const auto& [at, callback] : frameCallbacks_) {
        if (callback && isDue(at)) due.emplace(at, callback);
    }
    std::vector<Callback> cues;
    for (auto& [at, callback] : due) cues.push_back(std::move(callback));
    return cues;
}

void Timeline::finishPass() {
    // Set before the callbacks, so that isPlaying is already false for a play that is over, and a
    // play() made in a callback is not cancelled afterwards.
    playing_ = loop_;
    // Copies, since each callback may replace itself or the other.
    const auto found = endCallbacks_.find(name_);
    const Callback callbacks[] = {lastFrameCallback_, found == endCallbacks_.end() ? nullptr : found->second};
    for (const Callback& callback : callbacks) {
        if (callback) callback();
    }
}

}  // namespace engine
