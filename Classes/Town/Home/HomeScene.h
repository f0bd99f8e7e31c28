// The girl's home in the evening, the last place of the day: first the bath, then sleep, which starts the next day.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Toolkit/Base/LayoutBacked.h"

class HomeScene : public kb::LayoutBacked<HomeScene, VXIAPScene> {
public:
    static constexpr char kLayout[] = "Ccs/Home/HomeScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

    HomeScene();

private:
    void onEnter() override;
    void onEnterTransitionFinished() override;

    void arrive();
    void playGuide();

    void spaCallback();
    void sleepCallback();
    void backCallback();

    bool sleeping_ = false;
};
