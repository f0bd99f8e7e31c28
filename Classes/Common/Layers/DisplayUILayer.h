// The overlay that celebrates a finished task. A scene's layout embeds it as "DisplayUILayer", and the scene decides
// what next, restart and share do.
#pragma once

#include "Common/Layers/CelebrationLayer.h"

class DisplayUILayer : public kb::LayoutBacked<DisplayUILayer, kb::CelebrationLayer> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/UICommon/DisplayUILayer/DisplayUILayer.csb";

    DisplayUILayer();

    /// Brings the overlay on screen. Next and restart ignore taps for its first second.
    void showDisplayLayer();

private:
    void setLeavingEnabled(bool enabled);
    void offerChargingBoost();

    void chargeButtonClick();
    void shareCallback();
};
