// The juice maker's machine: its lid, its switch, and the jug that is lifted to the glass.
#pragma once

#include "GamePlay/MiniScene.h"
#include "GamePlay/Mixing/PouringNode.h"

class JuicerDelegate {
public:
    virtual ~JuicerDelegate() = default;
    virtual void juicerStartWork() = 0;
    /// The lid is shut.
    virtual void readyToWork() = 0;
    /// The jug can be lifted.
    virtual void dropJuiceGuide() = 0;
    virtual void hideGuide() = 0;
    virtual void showGuide(const std::string& name) = 0;
    /// The juicing is over.
    virtual void backAnimation() = 0;
    virtual void finished() = 0;
};

class JuicerNode : public kb::LayoutBacked<JuicerNode, PouringNode>, public Delegating<JuicerDelegate> {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/JuicerNode.csb";

    JuicerNode();

    bool getBSwitchEnable() const { return switchEnabled_; }
    void setBSwitchEnable(bool enabled) { switchEnabled_ = enabled; }

private:
    std::string timelineFile() const override { return kLayout; }
    void setUp() override;
    void makeJuice(engine::Widget* sender, engine::TouchPhase phase);
    void vesselPicked() override { tell(&JuicerDelegate::hideGuide); }
    void vesselReleased() override;
    void pouringBegan() override;

    bool switchEnabled_ = false;
};
