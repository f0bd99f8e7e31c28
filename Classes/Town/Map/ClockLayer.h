// A clock of the time of day: a picture of morning, noon, afternoon or night, and a dial that fills as it passes.
// It removes itself a little while after it has shown time passing.
#pragma once

#include "Engine/Graphics/ProgressTimer.h"
#include "Engine/Scene/Layer.h"
#include "Toolkit/Base/LayoutBacked.h"

class ClockLayer : public kb::LayoutBacked<ClockLayer, engine::Layer> {
public:
    static constexpr char kLayout[] = "Ccs/Map/Calendar/ClockLayer.csb";

    /// Shows the picture of the present time of day.
    void setTitle();
    // These two are for a clock that has been entered.
    /// Moves the game's clock on, and shows that.
    void setTimePass(float gameTime);
    void initWithTime(float fromPercentage, float toPercentage);

private:
    void onEnter() override;
    void changeTimeTypeCallback();
    void showPercentage(float percentage);
    void sweepTo(float percentage, const engine::Action& then);
    void changeTitle();

    engine::Sprite* background() const;
    Node* dial() const;
    Node* hand() const;

    engine::ProgressTimer* progress_ = nullptr;
    float percentage_ = 0;
};
