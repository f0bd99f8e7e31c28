/*
 * Both kinds of action here are tweens: given the node, they check its type and return a step that
 * turns progress into a frame or a percentage. On a node of another type an error is logged and
 * the step does nothing.
 */
#include "Engine/Graphics/FrameAnimation.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/ProgressTimer.h"

namespace engine::act {
namespace {

/// Keeps a step that ends exactly on a frame's start from falling short of it.
constexpr float kRoundingSlack = 1e-3f;

template <class T>
Action tweenOn(const char* kind, float seconds, std::function<Step(T&)> start) {
    return tween(seconds, [kind, start = std::move(start)](Node& node) -> Step {
        if (auto* target = dynamic_cast<T*>(&node)) return start(*target);
        log::error("node \"%s\" is no %s, as its action needs", node.name().c_str(), kind);
        return [](float) {};
    });
}

}  // namespace

Action animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame) {
    // Past this line `count` is at least 1, which the clamp below needs for its upper bound.
    if (frames.empty()) return delay(0);
    const int count = frames.size();
    return tweenOn<Sprite>("sprite", secondsPerFrame * count, [frames = std::move(frames), count](Sprite& sprite) {
        return [&sprite, frames, count, shown = -1](float progress) mutable {
            // With 4 frames, progress 0.5 gives 2.001 and so frame 2. Progress 1 gives 4, which
            // the clamp brings back to 3.
            const int due = std::clamp(static_cast<int>(progress * count + kRoundingSlack), 0, count - 1);
            // `shown` starts at -1, so the first step counts as a change even for frame 0.
            if (std::exchange(shown, due) != due && frames[due]) sprite.setFrame(frames[due]);
        };
    });
}

Action animateFiles(const std::vector<std::string>& files, float secondsPerFrame) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const std::string& file : files) frames.push_back(SpriteFrame::load(file));
    return animate(std::move(frames), secondsPerFrame);
}

Action progressTo(float seconds, float percentage) {
    return tweenOn<ProgressTimer>("progress timer", seconds, [percentage](ProgressTimer& timer) {
        return [&timer, from = timer.percentage(), percentage](float progress) {
            timer.setPercentage(std::lerp(from, percentage, progress));
        };
    });
}

}  // namespace engine::act
