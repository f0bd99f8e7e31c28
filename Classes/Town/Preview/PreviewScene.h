// The opening that leads from the title into the town: a short film of the girl's day, which can be skipped.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Engine/Widgets/Button.h"

class PreviewScene : public VXIAPScene {
public:
    static engine::Ref<engine::Scene> scene();
    static engine::Ref<PreviewScene> create() { return engine::build<PreviewScene>(); }
    bool init() override;

private:
    void onEnter() override;
    void onExit() override;

    void makeRoomForNativeAd();
    void showButton();
    void goToMapScene();

    Node* film_ = nullptr;
    bool leaving_ = false;
};
