// A patient: its expressions are the animations of its layout, and its eyes follow the finger.
#pragma once

#include "Toolkit/Base/LayoutBacked.h"

class PatientDelegate {
public:
    virtual ~PatientDelegate() = default;
};

/// Expressions and eyes work from the first entry on.
class BasePatientNode : public kb::LayoutNode<engine::Node> {
public:
    void openMouth() { express("openMouth", kOnce); }
    void sad() { express("sad", kLooped); }
    void happy() { express("happy", kOnce); }
    void blink() { express("blink", kLooped); }
    void sadBlink() { express("sadBlink", kLooped); }
    void closeEyes() { express("closeEyes", kOnce); }
    void drink() { express("drink", kLooped); }
    void smellGood() { express("smellGood", kOnce); }
    void smellBad() { express("smellBad", kOnce); }
    /// Takes no follow-up: one that is added now goes to the expression before.
    void veryHappy() { play("veryHappy", kLooped); }

    /// Has an animation follow the current expression, now and whenever that is played again.
    void addAction(const std::string& name, bool loop);
    /// Takes the current expression's follow-up away.
    void clearAction();
    /// The animation that is playing or was played last, follow-ups included.
    std::string expression() const { return actionTimeline ? actionTimeline->animation() : std::string(); }

    /// Turns both eyes towards a point of the world.
    void moveEyes(engine::Vec2 point);
    void resetEyes();

    PatientDelegate* getDelegate() const { return delegate_; }
    void setDelegate(PatientDelegate* delegate) { delegate_ = delegate; }

protected:
    void onEnter() override;
    /// Where the expressions are; empty for a patient who has none.
    virtual std::string timelineFile() const { return layoutFile(); }

private:
    static constexpr bool kOnce = false;
    static constexpr bool kLooped = true;

    void express(const std::string& name, bool loop);
    void play(const std::string& name, bool loop);

    engine::Ref<engine::Timeline> actionTimeline;
    std::string currentAction;
    Node* leftEye = nullptr;
    Node* rightEye = nullptr;
    engine::Vec2 leftEyeOrigin;
    engine::Vec2 rightEyeOrigin;
    PatientDelegate* delegate_ = nullptr;
};
