// The back spa: the guest is led to the bed, and then washed, treated and massaged.
#pragma once

#include "Game/Scenes/BackSpaScene/HotStones.h"
#include "Game/Scenes/Level/CareLevel.h"

namespace kb {

class BackSpaScene : public LayoutBacked<BackSpaScene, CareLevel> {
public:
    static constexpr char kLayout[] = "Ccs/BackSpaScene.csb";
    static engine::Ref<engine::Scene> scene() { return loadScene(kLayout); }

    enum eBackSpaStatus { kWashing = 1, kTreating, kMassaging };
    enum Tool {
        kShower = 201,
        kFoam,
        kTowel,
        kHoney,
        kStrip,
        kSpotStick,
        kClay,
        kSecondShower,
        kLamp,
        kStones,
        kOil,
    };

private:
    const LevelPlan& plan() const override;
    void initUIElements() override;
    void onPick(const LevelTool& tool) override;
    void onMatch(const LevelTool& tool, Node& target) override;
    void onRelease(const LevelTool& tool) override;

    // The way to the bed.
    Node* figure(const std::string& pose) { return find(pose + roleName()); }
    /// The men and the women have their own picture of a blemish.
    Node* blemish(const std::string& kind) { return find(kind + (isMale() ? "_man" : "_woman")); }
    void moveRole(Node& standing);
    void sitDown();
    void changeNextButton();
    void testReset();

    void showWater(const LevelTool& shower);
    void hideWater(const LevelTool& shower);
    void leaveDish(const LevelTool& tool);
    void removeDish();
    /// Tidies up after the tool, and has the next one pulse.
    void moveOn(const LevelTool& done, Tool next);

    void waterBack(const LevelTool& shower);
    void foamBubble(const LevelTool& foam, Node& bubble);
    void showBubble(const LevelTool& foam);
    void washBubble(const LevelTool& shower);
    void pullStrip(const LevelTool& strip, Node& panel);
    void hairRemovalCallBack(const LevelTool& strip, Node& panel);
    void hairRemovelSoundCallBack();

    void dabAcne(const LevelTool& stick, Node& acne);
    void removeAcneCallBack(const LevelTool& stick, Node& acne);
    void rinseClay(const LevelTool& shower);
    void setAcneOpacity(int opacity);
    void hideAcne();
    void shineLamp(const LevelTool& lamp);
    void uvMoveCallBack();
    void UVCallBack(const LevelTool& lamp);
    void uvLightCallBack(const LevelTool& lamp);
    void offerStones(const LevelTool& stones);

    void pourOil(const LevelTool& oil);
    void oilCallBack(const LevelTool& oil, int dropsSoFar);
    void showOilCallBack(int drop);
    void showHandCallBack(const LevelTool& oil);
    void oilTimeCallBack(const LevelTool& oil);
    void oilFinish(const LevelTool& oil);

    HotStones stones_;
    /// What stays on the bar of the tool that is held.
    Node* dish_ = nullptr;
    int panelNumber_ = 1;
    int rinseCount_ = 0;
    bool isSeated_ = false;
    bool isFoamed_ = false;
};

}  // namespace kb
