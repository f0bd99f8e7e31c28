// The evening bath: eight tools in a fixed order, on three shelves that follow each other. A step is finished while its
// tool moves; the next tool is offered when the finger lets go, or when what was poured is in the water.
#pragma once

#include <array>

#include "Common/Scenes/ActivityScene.h"
#include "Toolkit/Tools/GameTool.h"
#include "Town/Spa/SpaTools.h"

class GameGuideLayer;
class GirlCharactor;

class SpaScene : public kb::LayoutBacked<SpaScene, ActivityScene> {
public:
    static constexpr char kLayout[] = "Ccs/Home/SpaScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    using Step = spa::Step;

    ActivityInfo activityInfo() const override;
    void onFirstEntry() override;
    void advanceDay() override;

    void addTool(Step step);
    void actionStart();

    // The finger.
    void startCallback(Step step, engine::TouchPhase phase);
    void pickUp(Step step);
    void use(Step step);
    void letGo(Step step);
    void showInHand(Step step, bool inHand);
    void keepOnHose(Step step);

    // The steps.
    void markDone(Step step);
    void completeIf(bool finished, Step step);
    void pourIfLifted(Step step, engine::Vec2 spout, float height, void (SpaScene::*pour)(engine::Vec2));
    void pourSalt(engine::Vec2 from);
    void pourPetals(engine::Vec2 from);
    engine::Action tipOverBath(const char* vessel, engine::Vec2 from, float turnSeconds);
    void rinseBody(engine::Vec2 point);
    void blowDry(engine::Vec2 point);
    void wearHair(int style);
    void moveOnFrom(Step step, float glideSeconds);
    void finishBath();
    void doneCallback();

    // Whose turn it is.
    void offer(Step step);
    void unlock(Step step);
    void shampooPanelUp();
    void bringShelf(const std::string& animation, Step first);
    void onFrameEvent(const std::string& event);
    void breathAnimation(Step step, bool on);
    void guideMove(Step step);
    void guideAfter(float seconds, Step step);

    std::array<kb::AutoBackMovableGameTool*, spa::kStepCount> tools_{};
    std::array<bool, spa::kStepCount> done_{};
    bool skipped_ = false;
    bool dryerStarted_ = false;
    engine::Ref<engine::Timeline> air_;
    GirlCharactor* girl_ = nullptr;
    GameGuideLayer* guides_ = nullptr;
};
