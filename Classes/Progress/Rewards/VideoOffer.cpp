/*
 * Holds the steps that video offers share: requesting a video, polling for one, and moving or
 * growing a node into view. Callers usually pass awaitVideo a callback that drops or pops in the
 * node.
 */
#include "Progress/Rewards/VideoOffer.h"

#include "AppShell/AppShell.h"
#include "Engine/Engine.h"

using namespace engine;

namespace offer {

constexpr float kFallSpeed = 300;
constexpr int kFallTag = 1;

void requestVideo(Reward reward, const std::string& location, std::function<void()> whenReady,
                  std::function<void()> whenNone) {
    using enum GameRewardService::AdType;
    GameRewardService::getInstance()->requestReward(
        reward, GameRewardService::ChannelType::RewardedVideo, location,
        {{RewardedVideo, std::move(whenReady)}, {NoneAvailable, std::move(whenNone)}});
}

void showTrackedVideo(KelbraTrackConst first, KelbraTrackConst second) {
    QNADManager::showCBVideo({{0, QNAnalytics::getToken(first, -1)}, {1, QNAnalytics::getToken(second, -1)}});
}

void awaitVideo(Node* node, float interval, std::function<void()> then) {
    static constexpr char kTimer[] = "checkAndShowDropAnimation";
    // The timer's name is the same for every wait, so a node has one at a time and the latest
    // callback wins.
    node->unschedule(kTimer);
    node->schedule(kTimer, interval, [node, then = std::move(then)] {
        if (!QNSpread::isCBVideoReady()) return;
        // Stopped before the callback, which may start a new wait under the same name.
        node->unschedule(kTimer);
        then();
    });
}

void popIn(Node* node, float seconds) {
    if (!node) return;
    node->setVisible(true);
    node->setScale(0);
    node->run(act::eased(ease::backOut, act::scaleTo(seconds, 1)));
}

Node* addTouchArea(Node* parent, const std::string& name, Size size, std::function<void()> onTap) {
    ControlButton* area = parent->addChild(ControlButton::create());
    area->setName(name);
    area->setContentSize(size);
    area->setPosition(parent->contentSize().center());
    area->setOnClick(std::move(onTap));
    return area;
}

// Needs a node that has a parent and stands at its final place. Both ends are in the parent's
// coordinates and share the node's world x.
Fall::Fall(Node* node, float margin)
    : node_(node),
      start_(node->parent()->toLocal({node->worldPosition().x, windowSize().height + margin})),
      target_(node->position()) {}

void Fall::moveToStart() const {
    // A drop still running would pull the node away from the start again.
    node_->stopAction(kFallTag);
    node_->setPosition(start_);
}

void Fall::drop() const {
    moveToStart();
    // The speed is constant: at a scale of 1, 600 units take 2 seconds.
    const float seconds = (target_ - start_).length() / (kFallSpeed * sizeScale);
    node_->run(act::eased(ease::bounceOut, act::moveTo(seconds, target_)).tagged(kFallTag));
}

}  // namespace offer
