// The pop-up that offers ways to get more diamonds: a rewarded video, or the arcade.
//     if (!diamonds.costDiamond(price)) kb::showPopover(DiamondAlertNode::create());
#pragma once

#include "Toolkit/Base/LayoutBacked.h"
#include "Toolkit/Popups/PopoverLayer.h"

class DiamondAlertNode : public kb::LayoutNode<kb::PopoverContentNode> {
public:
    /// The variant that this platform uses.
    static engine::Ref<kb::PopoverContentNode> create();
    DiamondAlertNode();

    void show() override;
    void hide() override;

protected:
    void onEnter() override;
    virtual void onShown() {}
    engine::Timeline* timeline();

private:
    void overCallback();
    void watchCallback();
    void playCallback();
    /// While the alert comes or goes its buttons do nothing, and take no touch, so that they do not seem to answer.
    void setBusy(bool busy);

    engine::Ref<engine::Timeline> timeline_;
    bool busy_ = false;
};

/// Makes both offers.
class DiamondAndroidAlertNode : public kb::LayoutBacked<DiamondAndroidAlertNode, DiamondAlertNode> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/Pack/IAP/DiamondAlertNode/DiamondAndroidAlertNode.csb";
    static engine::Ref<DiamondAndroidAlertNode> nodeWithCSLoader() {
        return kb::loadLayout<DiamondAndroidAlertNode>(kLayout);
    }
};

/// Offers the video when there is one as it first shows, otherwise the arcade; it keeps that offer to the end.
class DiamondNoIOSIAPAlertNode : public kb::LayoutBacked<DiamondNoIOSIAPAlertNode, DiamondAlertNode> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/Pack/IAP/DiamondAlertNode/DiamondNoIOSIAPAlertNode.csb";
    static engine::Ref<DiamondNoIOSIAPAlertNode> nodeWithCSLoader() {
        return kb::loadLayout<DiamondNoIOSIAPAlertNode>(kLayout);
    }

    static bool watchOrPlayJudge();

private:
    void onEnter() override;
    void onShown() override { timeline()->play("animation2", true); }
};
