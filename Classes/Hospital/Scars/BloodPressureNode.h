// A blood-pressure gauge that pops up when it is hit, and is done after three squeezes of its bulb.
#pragma once

#include "Hospital/Scars/BaseScarNode.h"

class BloodPressureNode : public kb::LayoutBacked<BloodPressureNode, BaseScarNode> {
public:
    static constexpr char kLayout[] = "Ccs/WorkPlace/ScarNode/BloodPressureNode.csb";

    BloodPressureNode() { answerTouches({{"press", &BloodPressureNode::onPress}}); }

    void initOnTransitionEnd() override;
    void onHit() override;
    void complete();

private:
    void onEnter() override;
    void onPress(engine::Widget* bulb, engine::TouchPhase phase);
    void countPress();

    engine::Ref<engine::Timeline> timeline_;
    int pressesLeft_ = 3;
    bool busy_ = true;
};
