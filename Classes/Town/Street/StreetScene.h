// What the shopping street and the park share: a row of houses, one to a page, that open one after another.
// Activities and target games take turns: finishing an activity opens the game, and winning that the next activity.
#pragma once

#include <vector>

#include "Common/Scenes/VXIAPScene.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Widgets/ListView.h"
#include "Progress/GameDataService.h"
#include "Toolkit/Base/LayoutBacked.h"

struct StreetActivity {
    const char* title = nullptr;
    /// The picture of its instruction page.
    const char* card = nullptr;
    engine::Ref<engine::Scene> (*scene)() = nullptr;
    /// True for one that ends by popping itself.
    bool push = false;
    /// The picture that announces it; the street's first activity has none.
    const char* announcement = nullptr;
    /// Its door answers a knock with a second touch sound, as a target game's does.
    bool knocksTwice = false;
};

struct StreetRoom {
    const char* node;
    /// The house's skeleton, and where it stands in the room.
    const char* house;
    engine::Vec2 housePlace;
    const char* guideLayer;
    const char* navigationButton;
    /// Left out for a target game.
    StreetActivity activity = {};
};

struct Street {
    GameDataService::SCENE place;
    const char* stickerPlacement;
    std::vector<StreetRoom> rooms;
    /// The tag of the first room's button; the others count on from it.
    int firstRoomTag;
    /// The first room's button. Every room has its own at the same spot of its page.
    const char* guideTarget;
    const char* leftArrow;
    const char* rightArrow;
    /// Whether a won room is open on the entry that follows the win, or only from the one after its announcement.
    bool opensWonRoomAtOnce;
};

class StreetScene : public kb::LayoutNode<VXIAPScene> {
protected:
    virtual const Street& street() const = 0;

    void bottomButtonPressed(engine::Widget* button);
    void leftButtonPressed();
    void rightButtonPressed();
    void roomButtonPressed(engine::Widget* button);

private:
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    void update(float seconds) override;

    void buildHouses();
    void setUpTopBar();
    void showNewestRoom();
    void openWonRoom();
    void reloadNavigationButtonsStatus();
    void reloadRoomLockStatus();
    void turnToPage(int page);

    void showNeedAlert();
    void openActivity(int room);
    void openTargetGame(int room);
    void playMiniGameWithTargetMode(int gameId, int target);

    void showUpgradeLayer();
    void congratulate();
    void showNewRoomUpgrade();

    int lastPage() const { return static_cast<int>(street().rooms.size()) - 1; }
    engine::PageView* pages() { return find<engine::PageView>("closeShotLayout"); }

    int currentPage_ = 0;
    /// Lies past the last page once the street is finished.
    int highestOpenRoom_ = 0;
    bool roomUnlocked_ = false;
};
