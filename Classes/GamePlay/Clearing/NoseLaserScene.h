// Three spots on the man's nose burst when the laser's beam has rested on them.
#pragma once

#include "Engine/Audio/Audio.h"
#include "GamePlay/Clearing/HoldToClear.h"
#include "GamePlay/MiniScene.h"
#include "Toolkit/Tools/DragToRectTool.h"

class NoseLaserScene : public kb::LayoutBacked<NoseLaserScene, MiniScene>,
                       public Delegating<NoseLaserSceneDelegate>,
                       public DragToRectToolDelegate {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/NoseLaserScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    // How long the beam must stay on one spot. Leaving the spot drops the count, and coming back
    // starts it from 2.2 again.
    static constexpr float kBurnSeconds = 2.2f;

    void showAds() override;
    void setUp() override;
    void onExit() override;
    void initScars();

    void pickTool(int) override;
    void toolMove(int) override;
    void toolMatch(int) override {}
    void resetTool(int, float) override;

    // Null when the tip is in no remaining spot's "rect" node; where two overlap, the spot added
    // first wins.
    Node* spotUnderBeam();
    // A flash is a sibling of its spot with a tag 3 higher: spot 2 flashes through tag 5.
    Node* flashOf(const Node* spot);
    // Hides the old spot's flash before the aim changes, while aimed() still names it.
    void aim(Node* spot);
    void clearDotUpdate(float seconds);
    void checkComplete();
    void showMoveGuide() override;

    void hum();
    void charge();
    void silence();

    HoldToClear spots_{kBurnSeconds, HoldToClear::Ends::BelowZero};
    DragToRectTool* gun_ = nullptr;
    /// The hum or the charge, whichever is playing.
    engine::audio::EffectId sound_ = 0;
};
