// The town map, the hub of the day. It walks the player to the place that is due and points at it.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Toolkit/Base/LayoutBacked.h"
#include "Town/Map/MapPlayerNode.h"

class CalendarLayer;

class MapScene : public kb::LayoutBacked<MapScene, VXIAPScene>, public MapPlayerNodeDelegate {
public:
    static constexpr char kLayout[] = "Ccs/Map/MapScene/MapScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

    MapScene();

    /// May be called before the map is entered. The day goes on once the calendar is closed.
    void popCalendar();

private:
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    void moveIsFinished(int wayPoint) override;

    void loadPicturesAhead();
    void makeRoomForBanner();
    void setUpTopBar();
    void beginFirstDayAtHospital();
    void addFigure();
    void refreshHandBookBadge();
    void refreshButton();

    void onShowGuaidFinger();
    void pointAtPlace(int level);
    void walkToPlace(int level);
    void addSwallowListener();
    void removeSwallowListener();

    void changeScene(int preview);
    void openPlace(int preview);
    void openHomeCallback();
    void openGymnasiumCallback();
    void openPhotoStudioCallback();
    void openShopCallback();
    void openParkCallback();
    void openhandBook();
    void openMinigame();
    void backCallback();
    void onBackCallback();

    CalendarLayer* calendar();
    engine::Button* placeButton(int level);
    Node* path();

    MapPlayerNode* figure_ = nullptr;
    std::vector<engine::Ref<engine::Texture>> picturesAhead_;
};
