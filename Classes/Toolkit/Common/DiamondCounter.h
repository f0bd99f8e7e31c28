// The diamond counter of the top bars: shows the balance, and has new diamonds fly into it.
// It lives on the nodes "TopCenterPanel", "diamondBg", "ui_zsd_10", "diamondValue" and "creatDiamondPos" of its bar.
#pragma once

#include "Engine/Graphics/Label.h"

namespace kb {

class DiamondCounter : public engine::Node {
public:
    static constexpr char kFlyDiamondLayout[] = "Ccs/Extension/UICommon/CommonUILayer/FlyDiamondNode.csb";

    /// Becomes a child of the bar, and hears "onCreateDiamondAnimation" while that is on screen.
    static DiamondCounter* addTo(Node* bar);

    /// Counts from the shown value to the balance.
    void onRefreshDiamond();

private:
    void onEnter() override;
    void createDiamond();
    void delayCreateDiamond();
    void announceGain(int gain);
    void createDiamondCallback();
    int shownValue() const;
    void showValue(int value);

    Node* panel_ = nullptr;
    Node* icon_ = nullptr;
    Node* source_ = nullptr;
    engine::Label* value_ = nullptr;
};

}  // namespace kb
