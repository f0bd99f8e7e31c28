/*
 * Shows the hospital's rooms along a path and opens them one after another. Buttons, gates and the
 * figure's place all follow from nextRoom() and the flags of the progress service. A locked room
 * with a new game makes the figure walk to its gate; the end of that walk offers a reward, and
 * earning it unlocks the room and sends her on to its door. A target game won elsewhere joins the
 * same path through onEnter(). Each unlocking must be followed by refreshNodeColor(), which
 * repaints the map and starts the walk that is due.
 */
#include "Town/WorkPlace/WorkPlaceMapScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/CommonInstructionScene.h"
#include "Hospital/Dressing/NurseDressupScene.h"
#include "Hospital/Pharmacy/DrugStoreScene.h"
#include "Hospital/Treatments/PreCureManScene.h"
#include "Hospital/Treatments/PreCureOldManScene.h"
#include "Hospital/Treatments/PreCureOldWomanScene.h"
#include "Hospital/Treatments/PreCureWomanScene.h"
#include "MiniGames/MiniGameMainPage.h"
#include "Progress/GameDataService.h"
#include "Progress/GameRewardService.h"
#include "Progress/HandBookService.h"
#include "Toolkit/Dialogs/CommonAlertNode.h"
#include "Toolkit/Toolkit.h"
#include "Toolkit/Tools/KBActionHelper.h"
#include "Town/Map/MapScene.h"
#include "Town/TargetGame.h"

using namespace engine;

KB_REGISTER_READER(WorkPlaceMapScene);
REGISTER_DEV_SCENE(WorkPlaceMapScene);

namespace {

using Facing = MapPlayerNode::EndFaceDirection;

constexpr auto kHospital = GameDataService::kHospital;

/// In the order of the path.
constexpr Ref<Scene> (*kRooms[])() = {
    NurseDressupScene::scene,    PreCureWomanScene::scene,  PreCureManScene::scene,
    PreCureOldWomanScene::scene, PreCureOldManScene::scene, DrugStoreScene::scene,
};
constexpr int kLastRoom = std::ssize(kRooms) - 1;
// Gates of rooms before this one are never shown.
constexpr int kFirstGatedRoom = 2;
constexpr int kFirstUpperRoom = 3;
// Room 0 has handbook number 2, so room 5 has number 7.
constexpr int kFirstHandBookNo = 2;

constexpr int kEntranceTag = 101;
constexpr int kEntrance = 0;
constexpr float kWalkingSpeed = 100;
constexpr Color kGray(166, 166, 166);

// Way-points.
constexpr int gateOf(int room) {
    // These are positions in the list of wayPointTags(), not tags. Each room takes three: room 1
    // has its gate at 3 and its door at 5. The gate of room 0 falls on the entrance, 0.
    return 3 * room;
}
constexpr int doorOf(int room) {
    return 3 * room + 2;
}

std::vector<int> wayPointTags() {
    std::vector<int> tags = {kEntranceTag};
    // The entrance comes first, so position n holds tag n - 1. The last door, position 17, has tag
    // 16, which is where the loop ends.
    for (int tag = 0; tag < doorOf(kLastRoom); ++tag) tags.push_back(tag);
    return tags;
}

/// The number of rooms finished today.
int nextRoom() {
    return progress().getCurrentSubLevel(kHospital);
}

bool isUnlocked(int room) {
    return progress().isSubLevelUnlock(kHospital, room);
}

}  // namespace

WorkPlaceMapScene::WorkPlaceMapScene() {
    answerClicks({
        {"NodeButton", &WorkPlaceMapScene::onNodeButtonClick},
        {"MiniGameButton", &WorkPlaceMapScene::onMiniGameButtonClick},
        {"backButton", &WorkPlaceMapScene::backCallback},
        {"miniGameCallback", &WorkPlaceMapScene::miniGameCallback},
    });
}

void WorkPlaceMapScene::onEnter() {
    VXIAPScene::onEnter();
    QNADManager::showBanner(true, true, "");
    JSBCommonFunctions::getInstance()->setMopubBanner(false);
    QNADManager::showMCAdStickee(false, "", 0);
    audio::setMusicVolume(0.8f);
    // Set-up comes first, so the figure is placed by the progress from before a win is counted.
    // The walk through the gate then starts from the gate.
    if (takeFirstEntry()) setUp();

    Node* spacer = find("ADPanel");
    spacer->setContentSize({spacer->contentSize().width, QNAD::getAdHeight()});
    // The win is taken and cleared in one step, so that the next entry does not unlock another
    // room. It must come before the refresh below, which opens the gate and starts the walk.
    if (std::exchange(progress().miniGameTargetReached, false)) unlockNextRoom();
    scrollToNextRoom();
    refreshNodeColor();
}

void WorkPlaceMapScene::setUp() {
    find<Widget>("uiPanel")->setSwallowsTouches(false);
    for (int room = 0; room <= kLastRoom; ++room) kb::KBUIHelper::fixButtonTitle(roomButton(room));
    setShown("giftcoverlayer", false);
    addFigure();
    placeFigure();
    progress().setEnterPlace(kHospital);
}

void WorkPlaceMapScene::addFigure() {
    // She wears the nurse's looks once room 0, the dressing room, is finished.
    const auto create = nextRoom() == 0 ? MapPlayerNode::create : MapPlayerNode::createNurse;
    Node* path = find("nodePanel");
    figure_ = path->addChild(create(true, kWalkingSpeed), 100);
    figure_->setName("player");
    figure_->setDelegate(this);
    figure_->setWayPoints(*path, wayPointTags());
}

// Puts her where the next walk begins. With a new game and a walk still due, that is the last
// finished room's door; once that walk has been started, it is the gate. With rooms 0 and 1
// finished these are way-points 5 and 6. Without a new game, the first two rooms are walked to at
// once, from 0 to 2 or from 2 to 5, and later ones find her already at the door.
void WorkPlaceMapScene::placeFigure() {
    const int room = nextRoom();
    if (progress().hasNewMiniGame(kHospital)) {
        standAt(progress().isSubLevelDirty(kHospital) ? doorOf(room - 1) : gateOf(room));
    } else if (room < kFirstGatedRoom) {
        const int start = room == 0 ? kEntrance : doorOf(room - 1);
        figure_->standAt(start);
        setPlayerDirection(doorOf(room));
        figure_->moveFromTo(start, doorOf(room), facing_);
    } else {
        standAt(doorOf(room));
    }
}

void WorkPlaceMapScene::standAt(int wayPoint) {
    // With all six rooms finished, nextRoom() is 6 and its door would be way-point 20. The clamp
    // keeps her at 17, the last door.
    const int onPath = std::clamp(wayPoint, kEntrance, doorOf(kLastRoom));
    figure_->standAt(onPath);
    setPlayerDirection(onPath);
    figure_->setStopDirection(facing_, kEntrance);
}

// A room's gate and door are two apart, so both are odd or both even, and the facing changes from
// room to room: right at 3 and 5, left at 6 and 8. Call this before a move, which takes facing_ as
// it stands.
void WorkPlaceMapScene::setPlayerDirection(int wayPoint) {
    facing_ = wayPoint % 2 ? Facing::Right : Facing::Left;
}

void WorkPlaceMapScene::scrollToNextRoom() {
    auto* view = find<ScrollView>("ScrollView_1");
    // Starts from the same position on each entry, so that the scroll up is seen again when an
    // upper room is next.
    view->setInnerPosition({0, 0});
    if (nextRoom() >= kFirstUpperRoom) view->scrollToTop(0.6f);
}

void WorkPlaceMapScene::refreshNodeColor() {
    for (int room = 0; room <= kLastRoom; ++room) refreshRoom(room);
    // Room 0 has no gate.
    for (int room = 1; room <= kLastRoom; ++room) refreshGate(room);
    if (nextRoom() <= kLastRoom) return showUpgradeLayer();
    // After the last room no walk is left, so the mark is dropped and the arcade's button appears.
    progress().setSubLevelDirty(kHospital, false);
    setShown("miniButton", true);
}

// The next room counts as reached even while its gate is closed. Its button must work then,
// because pressing it explains how to unlock the room.
void WorkPlaceMapScene::refreshRoom(int room) {
    const bool reached = room <= nextRoom();
    roomButton(room)->setEnabled(reached);
    playButton(room)->setEnabled(reached);
    const auto paint = reached ? kb::KBShaderHelper::revertSpriteColor : kb::KBShaderHelper::spriteToGrayColor;
    for (const Ref<Node>& art : roomButton(room)->face()->children()) paint(art);
    if (reached) downUpAnimation(roomButton(room));
}

void WorkPlaceMapScene::refreshGate(int room) {
    const bool isNext = room == nextRoom();
    // The next room's gate depends on its unlocking, while those beyond it stay closed in any
    // case. With room 3 next and locked, its gate is white and takes touches, those of rooms 4 and
    // 5 are gray, and those before it are gone.
    const bool closed = isNext ? !isUnlocked(room) : room > nextRoom();
    // Gates are numbered from 0, one behind the room they guard.
    auto* gate = find<Button>(format("miniButton_%d", room - 1));
    gate->setVisible(closed && room >= kFirstGatedRoom);
    gate->setTouchEnabled(isNext);
    gate->setColor(isNext ? kWhite : kGray);
}

void WorkPlaceMapScene::downUpAnimation(Node* roomButton) {
    // A bob that is under way goes on: starting it afresh from its low point would sink the room on every return.
    if (roomButton->tag() != nextRoom()) return roomButton->stopAllActions();
    if (roomButton->actionCount() > 0) return;
    const Vec2 dip(0, -5 * sizeScale);
    // The dip and its reverse cancel out, so the room does not drift.
    roomButton->run(act::forever(act::sequence(act::moveBy(0.3f, dip), act::moveBy(0.3f, -dip))));
}

void WorkPlaceMapScene::setRoomsTouchable(bool touchable) {
    for (int room = 0; room <= kLastRoom; ++room) {
        // Touch is kept apart from the enabled state set in refreshRoom(), so giving it back does
        // not open rooms that are not reached.
        roomButton(room)->setTouchEnabled(touchable);
        playButton(room)->setTouchEnabled(touchable);
    }
}

// Chooses the walk that is due, if any. The dirty mark lets each walk start once: an entry without
// it leaves her where placeFigure() put her. unlockGranted_ is cleared as it is read, even when no
// walk follows.
void WorkPlaceMapScene::showUpgradeLayer() {
    const bool dirty = progress().isSubLevelDirty(kHospital);
    if (progress().hasNewMiniGame(kHospital) && !isUnlocked(nextRoom())) {
        if (dirty) walkToGate();
    } else if (std::exchange(unlockGranted_, false) && dirty) {
        walkThroughGate();
    }
}

void WorkPlaceMapScene::walkToGate() {
    // Only the dirty mark goes. The new game stays marked, so an entry before the unlocking finds
    // her at the gate.
    progress().setSubLevelDirty(kHospital, false);
    setRoomsTouchable(false);
    // Makes the end of this walk offer the reward, in moveIsFinished().
    plainWalk_ = false;
    setPlayerDirection(gateOf(nextRoom()));
    figure_->moveFromTo(doorOf(nextRoom() - 1), gateOf(nextRoom()), facing_);
}

void WorkPlaceMapScene::walkThroughGate() {
    // With the game no longer new, placeFigure() puts her at the door on a later visit instead of
    // back at the gate.
    progress().setNewMiniGame(kHospital, false);
    progress().setSubLevelDirty(kHospital, false);
    plainWalk_ = true;
    setPlayerDirection(gateOf(nextRoom()));
    figure_->moveFromTo(gateOf(nextRoom()), doorOf(nextRoom()), facing_);
}

void WorkPlaceMapScene::moveIsFinished(int) {
    // A plain walk took no touch away and has nothing to offer at its end.
    if (plainWalk_) return;
    openBoxHint();
    setRoomsTouchable(true);
}

void WorkPlaceMapScene::openBoxHint() {
    using Rewards = GameRewardService;
    // Each outcome leads to a way of opening the gate. A video opens the chest, which reports to
    // ChestBonusSceneComplete(); an interstitial, or no ad at all, opens the gift box, so the room
    // can be unlocked without any ad.
    Rewards::getInstance()->requestReward(Rewards::RewardType::NextRoom, Rewards::ChannelType::VideoOrInterstitial,
                                          kUnlockToolLocationUnlockTool,
                                          {
                                              {Rewards::AdType::VideoOnly, [this] { ChestBonusScene::open(this); }},
                                              {Rewards::AdType::InterstitialGroup, [this] { openGiftBox(); }},
                                              {Rewards::AdType::NoneAvailable, [this] { openGiftBox(); }},
                                          });
}

void WorkPlaceMapScene::openGiftBox() {
    setShown("giftcoverlayer", true);
    giftBox()->setText("Find this key, you can unlock the next game!");
    giftBox()->show();
    giftBox()->setDelegate(this);
    giftBox()->setHideEndCallback([this] {
        setShown("giftcoverlayer", false);
        // Closing the box without the key unlocks nothing. The gate and the room's button can
        // bring the offer back.
        if (keyFound_) grantUnlock();
    });
}

void WorkPlaceMapScene::GiftBoxLayerComplete() {
    // Only noted here. The unlocking waits until the box is hidden, so that the walk through the
    // gate is not played behind it.
    keyFound_ = true;
    giftBox()->setText("         Congratulations！        you got the key.");
}

void WorkPlaceMapScene::ChestBonusSceneComplete(int) {
    grantUnlock();
}

void WorkPlaceMapScene::videoUnlockToolBegan() {
    unlockNextRoom();
    refreshNodeColor();
}

void WorkPlaceMapScene::grantUnlock() {
    // A win still waiting here would unlock once more on the next entry, on top of this reward.
    progress().miniGameTargetReached = false;
    unlockNextRoom();
    refreshNodeColor();
}

void WorkPlaceMapScene::unlockNextRoom() {
    progress().setSubLevelUnlock(kHospital, true);
    progress().setUserLevelUp();
    // showUpgradeLayer() needs both this mark and unlockGranted_ to start the walk through the
    // gate.
    progress().setSubLevelDirty(kHospital, true);
    unlockGranted_ = true;
}

void WorkPlaceMapScene::onNodeButtonClick(Widget* button) {
    kb::playTouchSound();
    // The button's tag is the number of its room; downUpAnimation() relies on the same.
    const int room = button->tag();
    if (room > nextRoom()) return;
    if (isUnlocked(room)) return replaceWorkPlaceScene(room);
    CommonAlertNode::open("Please play this mini game to unlock next room", [this] { openBoxHint(); });
}

void WorkPlaceMapScene::onMiniGameButtonClick() {
    // While the nurse walks to the gate the rooms take no touch, and the end of that walk gives them back. An offer
    // taken on the way would open the gate and send her on before that end: every room would stay dead.
    if (!figure_->isWalking()) openBoxHint();
}

void WorkPlaceMapScene::replaceWorkPlaceScene(int room) {
    // Room 3 opens entry 5. The room also indexes kRooms, so it must lie between 0 and 5.
    const HandBookData& entry = HandBookService::getInstance()->getDataByNo(kFirstHandBookNo + room);
    director().pushScene(
        CommonInstructionScene::scene(entry.title, Sprite::create(entry.introResources), kRooms[room], false));
    progress().setEnterStage(room);
    progress().setCurrentGameIndex(kFirstHandBookNo + room);
}

void WorkPlaceMapScene::playMiniGameWithTargetMode(int gameId, int target) {
    // Any win counts here, and onEnter() picks it up when the map comes back.
    openTargetGameTips(gameId, target, [] { return true; })->showTargetDiolague();
}

void WorkPlaceMapScene::backCallback() {
    director().replaceScene(MapScene::scene());
}

void WorkPlaceMapScene::miniGameCallback() {
    // Pushed, so the map stays beneath and its onEnter() runs again on the return; the way back to
    // the town replaces the map instead.
    director().pushScene(MiniGameMainPage::scene());
}

Button* WorkPlaceMapScene::roomButton(int room) {
    return find<Button>(format("roombtn_%d", room));
}

Button* WorkPlaceMapScene::playButton(int room) {
    return find<Button>(format("playBtn_%d", room));
}

GiftBoxLayer* WorkPlaceMapScene::giftBox() {
    return find<GiftBoxLayer>("giftboxlayer");
}
