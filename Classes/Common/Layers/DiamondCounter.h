// The diamond counter of the top bars: shows the balance, and has new diamonds fly into it.
// It lives on the nodes "TopCenterPanel", "diamondBg", "ui_zsd_10", "diamondValue" and "creatDiamondPos" of its bar.
#pragma once

#include "Engine/Graphics/Label.h"

namespace kb {

class DiamondCounter : public engine::Node {
public:
    /// Becomes a child of the bar, and hears "onCreateDiamondAnimation" while that is on screen.
    /// The layout is that of one flying diamond.
    static DiamondCounter* addTo(Node* bar, const std::string& flyLayout);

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

    std::string flyLayout_;
    Node* panel_ = nullptr;
    Node* icon_ = nullptr;
    Node* source_ = nullptr;
    engine::Label* value_ = nullptr;
};

}  // namespace kb
