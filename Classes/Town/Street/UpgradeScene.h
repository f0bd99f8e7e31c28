// The cheer for something new in a street. The street pushes it, and it pops itself.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Progress/GameDataService.h"
#include "Toolkit/Base/LayoutBacked.h"

class UpgradeScene : public kb::LayoutBacked<UpgradeScene, VXIAPScene> {
public:
    static constexpr char kLayout[] = "Ccs/UICommon/UpgradeScene/UpgradeScene.csb";

    /// Shows the content, which may be null. Closing marks the new game of that street as announced.
    static engine::Ref<engine::Scene> scene(const engine::Ref<Node>& content, GameDataService::SCENE street);

    UpgradeScene();

private:
    void onEnter() override;
    void onEnterTransitionFinished() override;

    void showButton();
    void showActivityName();
    void playCallback();
    void outCallBack();

    GameDataService::SCENE street_ = GameDataService::kShop;
    bool closing_ = false;
};
