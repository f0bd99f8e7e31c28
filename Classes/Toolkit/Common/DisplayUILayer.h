// The overlay that celebrates a finished task. A scene's layout embeds it as "DisplayUILayer", and the scene decides
// what next, restart and share do.
#pragma once

#include "Engine/Scene/Layer.h"
#include "Toolkit/Base/LayoutBacked.h"

class DisplayUILayer : public kb::LayoutBacked<DisplayUILayer, engine::Layer> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/UICommon/DisplayUILayer/DisplayUILayer.csb";

    DisplayUILayer();

    engine::Button* getNextButton() { return find<engine::Button>("Button_next"); }
    engine::Button* getShareButton() { return find<engine::Button>("Button_post"); }
    engine::Button* getRestartButton() { return find<engine::Button>("Button_restart"); }

    /// Brings the overlay on screen. Next and restart ignore taps for its first second.
    void showDisplayLayer();

private:
    void setLeavingEnabled(bool enabled);
    void offerWebGames();
    void offerChargingBoost();

    void chargeButtonClick();
    void shareCallback();
    void moreCallback();
    void tzenqoCallback();
};
