// The title screen: the way into the town, the story and the arcade. Making it loads the story's tables.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Toolkit/Base/LayoutBacked.h"

class StartScene : public kb::LayoutBacked<StartScene, VXIAPScene> {
public:
    static constexpr char kLayout[] = "Ccs/StartScene/StartScene.csb";

    /// With `openMissions`, the mission list opens on every entry.
    static engine::Ref<engine::Scene> scene(bool openMissions = false);

    StartScene();
    bool init() override;
    void initWithCSFile() override;

private:
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;

    void showOfferedButtons();
    void showShortcutBtn();
    void onOpeningEvent(const std::string& event);

    void startCallback();
    void onClickButtonStory();
    void onClickButtonMission();
    void miniGameCallback();
    void MusicCallback();
    void moreCallback();
    void tzenqoCallback();
    void PrivacyPolicyCallback();
    void shortcutCallback();

    bool openMissions_ = false;
};
