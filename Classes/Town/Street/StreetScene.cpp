/*
 * Runs a street of rooms, one to a page, where activities and target games take turns and each
 * opens the next. What is open is worked out from the saved progress at every entry, so a room
 * that was pushed on top only has to change the progress before the player returns. Entering also
 * collects a won target game, points a guide at the newest room and may put an announcement on
 * top. A subclass supplies the rooms through street() and connects the layout's clicks to the
 * handlers here.
 */
#include "Town/Street/StreetScene.h"

#include "AppShell/AppShell.h"
#include "Common/Guides/NurseGuides.h"
#include "Common/Layers/CommonInstructionScene.h"
#include "Common/Layers/CommonUILayer.h"
#include "MiniGames/MiniGameService.h"
#include "Toolkit/Dialogs/CommonAlertNode.h"
#include "Toolkit/Guides/GameGuideLayer.h"
#include "Toolkit/Toolkit.h"
#include "Town/Map/MapScene.h"
#include "Town/Street/UpgradeScene.h"
#include "Town/TargetGame.h"
#include "Town/TownSkeleton.h"

using namespace engine;

namespace {

constexpr int kHouseTag = 1000;
constexpr int kCongratulationTag = 1111;
/// An activity, and the target game after it.
constexpr int kRoomsPerStage = 2;

int finishedActivities(const Street& street) {
    return progress().getCurrentSubLevel(street.place);
}

// The number of finished activities is also the index of the next one, counted from 0.
bool isNextActivityOpen(const Street& street) {
    return progress().isSubLevelUnlock(street.place, finishedActivities(street));
}

// With one activity finished the result is 1, the target game behind it, and 2 once the next
// activity is unlocked. After the last activity it runs past the table: two finished in a street
// of three rooms give 3.
int highestOpenRoom(const Street& street) {
    return finishedActivities(street) * kRoomsPerStage - (isNextActivityOpen(street) ? 0 : 1);
}

/// Whether a target game stands between the player and the next activity.
bool isTargetGameDue(const Street& street) {
    // The second test rules out a finished street, where no room is left for a target game to
    // open.
    return !isNextActivityOpen(street) && highestOpenRoom(street) < std::ssize(street.rooms);
}

}  // namespace

void StreetScene::onEnter() {
    VXIAPScene::onEnter();
    QNADManager::showBanner(true, true, "");
    QNADManager::showMCAdStickee(true, street().stickerPlacement, 4);
    JSBCommonFunctions::getInstance()->setMopubBanner(false);
    audio::setMusicVolume(0.8f);
    if (takeFirstEntry()) {
        buildHouses();
        setUpTopBar();
    }
    // Cleared before openWonRoom can set it, so a congratulation belongs to this entry alone.
    roomUnlocked_ = false;
    // The order decides what the player sees behind the congratulation. Opened first, the won room
    // is already in colour; opened after showNewestRoom, it stays gray until the street is entered
    // again.
    if (street().opensWonRoomAtOnce) openWonRoom();
    showNewestRoom();
    if (!street().opensWonRoomAtOnce) openWonRoom();
    showUpgradeLayer();
    scheduleUpdate();
}

void StreetScene::onEnterTransitionFinished() {
    VXIAPScene::onEnterTransitionFinished();
    if (takeFirstTransitionEnd()) kb::playTimeline(find("Scene"), layoutFile(), "animation0");
}

void StreetScene::onExit() {
    VXIAPScene::onExit();
    unscheduleUpdate();
}

void StreetScene::buildHouses() {
    // Done once per scene, as a second run would add a second house to each plot. The tag is how
    // reloadRoomLockStatus finds the house again.
    for (const StreetRoom& room : street().rooms) {
        Node* plot = find(room.node);
        Node* house = plot->addChild(createTownSkeleton(room.house), -1, kHouseTag);
        house->setPosition(plot->contentSize().at(room.housePlace));
    }
}

void StreetScene::setUpTopBar() {
    auto* bar = find<CommonUILayer>("CommonUILayer");
    for (Button* unused : {bar->getNextButton(), bar->getMiniGameButton(), bar->getMoreButton()})
        unused->setVisible(false);
    bar->getBackButton()->setOnClick([] {
        kb::playTouchSound();
        director().replaceScene(MapScene::scene());
    });
}

void StreetScene::openWonRoom() {
    // Reading the flag also clears it, so one win opens one room however often the street is
    // entered.
    if (!std::exchange(progress().miniGameTargetReached, false)) return;
    progress().setSubLevelUnlock(street().place, true);
    progress().setUserLevelUp();
    roomUnlocked_ = true;
}

void StreetScene::showNewestRoom() {
    // Both are set before the reloads below, which read them to choose the navigation button and
    // the gray houses.
    currentPage_ = highestOpenRoom_ = highestOpenRoom(street());
    pages()->setCurrentPage(0);
    reloadNavigationButtonsStatus();
    reloadRoomLockStatus();
    // A finished street has no room left to point at, and shows its last.
    if (currentPage_ <= lastPage()) {
        // While the view is on its first page, a point of the world is also that point of any page.
        const Vec2 entrance = find(street().guideTarget)->worldBoundingBox().center();
        // This has to follow reloadRoomLockStatus, which hides the guides of all rooms.
        find<GameGuideLayer>(street().rooms[currentPage_].guideLayer)->showClickGuide(entrance, "guide");
    }
    turnToPage(std::min(currentPage_, lastPage()));
}

void StreetScene::reloadRoomLockStatus() {
    for (int index = 0; const StreetRoom& room : street().rooms) {
        find<GameGuideLayer>(room.guideLayer)->hideAll();
        auto* house = find(room.node)->childByTag<Skeleton>(kHouseTag);
        // Room 0 is compared as 0, so the highest open room itself keeps its colour and moves; the
        // houses after it are gray and are given no animation.
        house->setGray(index++ > highestOpenRoom_);
        if (!house->isGray()) house->setAnimation(0, "animation", true);
    }
}

void StreetScene::reloadNavigationButtonsStatus() {
    for (int page = 0; const StreetRoom& room : street().rooms)
        find<Button>(room.navigationButton)->setEnabled(page++ != currentPage_);
    setShown(street().leftArrow, currentPage_ != 0);
    setShown(street().rightArrow, currentPage_ != lastPage());
}

void StreetScene::update(float) {
    // The inner container moves left as the pages advance, hence the minus sign. Halfway between
    // the first two pages this is 0.5.
    const float pagesScrolled = -pages()->innerPosition().x / pages()->contentSize().width;
    for (const char* name : {"longShotLayout", "midShotLayout"}) {
        Node* layer = find(name);
        // Each layer starts flush left and ends flush right on the last page. A layer 1500 wide in
        // a scene 1000 wide, on page 2 with a last page of 4, stands at -500 * 2 / 4 = -250. The
        // division needs a street of more than one page.
        layer->setPositionX((contentSize().width - layer->contentSize().width) * pagesScrolled / lastPage());
    }
    const int pageInView = pages()->currentPage();
    // Swiping changes the page without any button, so the buttons follow the page in view and are
    // reloaded only when it changes.
    if (std::exchange(currentPage_, pageInView) != pageInView) reloadNavigationButtonsStatus();
}

void StreetScene::turnToPage(int page) {
    if (page >= 0 && page <= lastPage()) pages()->scrollToPage(page);
}

void StreetScene::bottomButtonPressed(Widget* button) {
    // The page buttons are tagged from 1 in page order.
    turnToPage(button->tag() - 1);
}

void StreetScene::leftButtonPressed() {
    turnToPage(currentPage_ - 1);
}

void StreetScene::rightButtonPressed() {
    turnToPage(currentPage_ + 1);
}

void StreetScene::roomButtonPressed(Widget* button) {
    kb::playTouchSound();
    const int room = button->tag() - street().firstRoomTag;
    if (room < 0 || room > lastPage()) return;
    // Compared with the value taken at entry, so the answer agrees with the houses that are shown
    // gray.
    if (room > highestOpenRoom_) return showNeedAlert();
    if (street().rooms[room].activity.scene) {
        openActivity(room);
    } else {
        openTargetGame(room);
    }
}

void StreetScene::showNeedAlert() {
    CommonAlertNode::open("Please play the previous game to unlock this room.",
                          [this] { turnToPage(highestOpenRoom_); });
}

void StreetScene::openActivity(int room) {
    const StreetActivity& activity = street().rooms[room].activity;
    if (activity.knocksTwice) kb::playTouchSound();
    // Both rooms of a stage share its number: rooms 0 and 1 give 0, room 4 gives 2.
    progress().setEnterStage(room / kRoomsPerStage);
    director().pushScene(
        CommonInstructionScene::scene(activity.title, Sprite::create(activity.card), activity.scene, activity.push));
}

void StreetScene::openTargetGame(int room) {
    kb::playTouchSound();
    miniGames().setTargetModelLevelString(progress().getCurrentSubGameID());
    // Stages count from 1 here, unlike in openActivity: room 1 asks for 1 and room 3 for 2.
    const int level = progress().getMiniGameLevel(street().place, room / kRoomsPerStage + 1);
    playMiniGameWithTargetMode(miniGames().getMiniGameIdByLevel(level), miniGames().getMiniGameTargetByLevel(level));
}

void StreetScene::playMiniGameWithTargetMode(int gameId, int target) {
    // The check captures the street's table and not the scene, so the table must outlive it; a
    // constant at file scope does.
    openTargetGameTips(gameId, target, [&street = street()] { return isTargetGameDue(street); });
}

void StreetScene::showUpgradeLayer() {
    // The new target game goes first. The flag is read only when that branch is not taken, and is
    // cleared as it is read.
    if (progress().hasNewMiniGame(street().place) && isTargetGameDue(street())) {
        const int gameId = miniGames().getMiniGameIdByLevel(progress().getMiniGameLevel());
        director().pushScene(UpgradeScene::scene(miniGames().createMainIcon(gameId, true), street().place));
    } else if (std::exchange(roomUnlocked_, false)) {
        congratulate();
    }
}

void StreetScene::congratulate() {
    MiniGameGuideLayer* guide = addChild(MiniGameGuideLayer::layerWithCSLoader(), 1000, kCongratulationTag);
    guide->showCongratulationDiolague();
    guide->getNextButton()->setOnClick([this] { showNewRoomUpgrade(); });
}

void StreetScene::showNewRoomUpgrade() {
    removeChildByTag(kCongratulationTag);
    // Worked out afresh, because highestOpenRoom_ may date from before the win was counted. Past
    // the last room, or without an announcement, the upgrade scene gets no picture.
    const int room = highestOpenRoom(street());
    const char* picture = room <= lastPage() ? street().rooms[room].activity.announcement : nullptr;
    director().pushScene(UpgradeScene::scene(picture ? Sprite::create(picture) : nullptr, street().place));
}
