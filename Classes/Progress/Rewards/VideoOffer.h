// What the offers of a rewarded video have in common.
#pragma once

#include "Engine/Scene/Node.h"
#include "Platform/Analytics/KelbraTrackConst.h"
#include "Progress/GameRewardService.h"

namespace offer {

using Reward = GameRewardService::RewardType;

/// Asks for a rewarded video. `whenReady` stands in for showing it and `whenNone` for the apology, where they are
/// given.
void requestVideo(Reward reward, const std::string& location, std::function<void()> whenReady = {},
                  std::function<void()> whenNone = {});

void showTrackedVideo(KelbraTrackConst first, KelbraTrackConst second);

/// Has the node look for a video at that interval, and calls back once when there is one. Replaces an earlier wait.
void awaitVideo(engine::Node* node, float interval, std::function<void()> then);

/// Shows the node, growing from nothing. Null is skipped.
void popIn(engine::Node* node, float seconds);

/// Lays an invisible button of that size on the parent's centre.
engine::Node* addTouchArea(engine::Node* parent, const std::string& name, engine::Size size,
                           std::function<void()> onTap);

/// The way of a node that drops from the top of the window to where it stood.
class Fall {
public:
    Fall() = default;
    /// It starts that far above the top edge.
    Fall(engine::Node* node, float margin);

    engine::Vec2 target() const { return target_; }
    void moveToStart() const;
    void drop() const;

private:
    engine::Node* node_ = nullptr;
    engine::Vec2 start_;
    engine::Vec2 target_;
};

}  // namespace offer
