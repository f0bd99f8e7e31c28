// The nodes that a layout embeds to offer diamonds for a video.
#pragma once

#include "Progress/Rewards/VideoOffer.h"
#include "Toolkit/Base/LayoutBacked.h"

/// A breathing button. It goes away when its video starts.
class ADGetBonusNode : public kb::LayoutBacked<ADGetBonusNode, engine::Node> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/AdModule/ADGetBonusNode/ADGetBonusNode.csb";

    ADGetBonusNode() { answerClicks({{"showVideo", &ADGetBonusNode::showVideo}}); }

    /// Has it pop in again as soon as there is a video.
    void reload();

private:
    void onEnter() override;
    void showVideo();

    engine::Vec2 target_;
};

/// A diamond that falls from the top edge to its place as soon as there is a video, and again after each paid one.
/// It hangs above its origin, so that it waits out of sight.
class DropDiamondNode : public kb::LayoutBacked<DropDiamondNode, engine::Node> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/AdModule/DropDiamondNode/DropDiamondNode.csb";

    DropDiamondNode() { answerClicks({{"showVideo", &DropDiamondNode::showVideo}}); }

    void reload();

private:
    void onEnter() override;
    void waitAtTheTop();
    void showVideo();

    offer::Fall fall_;
};
