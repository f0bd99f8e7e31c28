/*
 * Builds actions for a node and runs them at once, either a fixed number of times or forever. A
 * separate helper switches the gray look of the node kinds that have one.
 */
#include "Toolkit/Tools/KBActionHelper.h"

#include "Engine/Graphics/FrameAnimation.h"
#include "Engine/Skeleton/Skeleton.h"

using namespace engine;

namespace kb {
namespace {

// kForever is -1, which is no count to repeat by, so it selects a different action.
Action repeated(const Action& cycle, int times) {
    return times == KBActionHelper::kForever ? act::forever(cycle) : act::repeat(cycle, times);
}

}  // namespace

void KBActionHelper::playHeartBeatAction(Node* node, float upFactor, float downFactor, float halfPeriod, int repeat) {
    if (!node) return;
    // Both goals are worked out here, before anything moves. At a scale of 2, factors 1.1 and 0.9
    // give 2.2 and 1.8; the second is not taken from the enlarged size.
    const auto to = [&](float factor) { return act::scaleTo(halfPeriod, node->scale() * factor); };
    node->run(repeated(act::sequence(to(upFactor), to(downFactor)), repeat));
}

void KBActionHelper::playSpriteAnimationAction(Node* node, float duration, const std::string& prefix, int count,
                                               int first, std::function<void()> callback, int repeat,
                                               const std::string& suffix, bool stopOtherActions) {
    if (!node || count <= 0) return;
    std::vector<std::string> files;
    for (int number = first; number < first + count; ++number)
        files.push_back(prefix + std::to_string(number) + suffix);
    // Four files in 0.5 seconds are shown for 0.125 seconds each. The check above keeps count from
    // being zero here.
    Action cycle = act::animateFiles(files, duration / count);
    if (callback && repeat != kForever) cycle = act::sequence(cycle, act::call(std::move(callback)));
    if (stopOtherActions) node->stopAllActions();
    node->run(repeated(cycle, repeat));
}

// A node of another kind, or null, fails all three casts and is left alone.
void KBShaderHelper::setGray(Node* node, bool gray) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setGray(gray);
    if (auto* image = dynamic_cast<ImageView*>(node)) image->face()->setGray(gray);
    if (auto* skeleton = dynamic_cast<Skeleton*>(node)) skeleton->setGray(gray);
}

}  // namespace kb
