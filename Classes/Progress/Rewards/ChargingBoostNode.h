// The battery button that opens the platform's charging-boost dialog. It shows only on devices that have the feature,
// and opens the dialog by itself a few times in the app's life.
#pragma once

#include "Toolkit/Base/LayoutBacked.h"

/// The one that layouts embed.
class ChargingBoostNode : public kb::LayoutBacked<ChargingBoostNode, engine::Node> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/AdModule/ChargingBoostNode/ChargingBoostNode.csb";
    static constexpr int kAutoTriggeringTimes = 3;
    /// A layout gives this tag to a node that must not open the dialog by itself.
    static constexpr int kQuietTag = 9988;

    /// Whether the dialog would open by itself.
    static bool getBoostAutoShow();

    ChargingBoostNode() { answerClicks({{"showChargingBoostDialog", &ChargingBoostNode::showChargingBoostDialog}}); }

    void setAutoTigger(bool autoTrigger) { autoTrigger_ = autoTrigger; }
    void checkAutoTigger();

private:
    void onEnter() override;
    void showChargingBoostDialog();

    bool autoTrigger_ = false;
    bool opened_ = false;
};

namespace kb {

/// The one that is put together in code.
class ChargingBoostNode : public engine::Node {
public:
    static constexpr int kAutoTriggeringTimes = ::ChargingBoostNode::kAutoTriggeringTimes;

    static engine::Ref<ChargingBoostNode> create(bool autoTrigger) {
        return engine::build<ChargingBoostNode>(autoTrigger);
    }
    using Node::init;
    bool init(bool autoTrigger);

    /// Unlike the other's, it stays true until a check has found the automatic openings used up.
    static bool getBoostAutoShow();

private:
    void onEnterTransitionFinished() override;
    void checkAutoTigger();
    void showChargingBoostDialog();

    Node* holder_ = nullptr;
    bool autoTrigger_ = false;
    bool opened_ = false;
};

}  // namespace kb
