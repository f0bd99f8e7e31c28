/*
 * Runs the day from the map, with the main level, its dirty flag and the current place kept in the
 * shared progress data. Once the transition in has ended, the map either pops the calendar or
 * calls onShowGuaidFinger, which closing the calendar calls too. That method starts a walk if one
 * is due and otherwise points at the place. A finished walk comes back through moveIsFinished to
 * the same method, which by then finds the flag cleared and points.
 */
#include "Town/Map/MapScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/CommonUILayer.h"
#include "Common/Scenes/HandBookScene.h"
#include "MiniGames/MiniGameMainPage.h"
#include "Progress/DailyBonusService.h"
#include "Progress/GameDataService.h"
#include "Progress/HandBookService.h"
#include "Progress/Rewards/ChargingBoostNode.h"
#include "Toolkit/Guides/GameGuideLayer.h"
#include "Toolkit/Toolkit.h"
#include "Town/Clinic/HospitalClinicScene.h"
#include "Town/Map/CalendarLayer.h"
#include "Town/Preview/AnimationIntroductionScene.h"
#include "Town/Title/StartScene.h"

using namespace engine;
using enum GameDataService::SCENE;

KB_REGISTER_READER(MapScene);
REGISTER_DEV_SCENE(MapScene);
REGISTER_HANDBOOK_ENTRY(HandBookService::kSceneAfterClosing, MapScene, false);

namespace {

constexpr int kLastMainLevel = kEveningHome;
constexpr int kPathTag = 200000;
constexpr int kMarkerTag = 1;
constexpr char kTouchBlocker[] = "swallowLayer";
constexpr float kWalkingSpeed = 200;
/// The share of the banner's height by which the town moves down.
constexpr float kBannerShift = 0.6f;

/// A day's walk: out to the hospital past every other place, and back home by way of each.
const std::vector<int> kRoundTrip = {kMorningHome, kPhotoStudio, kPark,        kShop,       kHospital,
                                     kShop,        kPark,        kPhotoStudio, kMorningHome};

/// Where on the round trip the figure is once it has arrived for that main level.
int stopOf(int level) {
    // The places passed on the way out take up stops that no level ends at. Level 1 gives index 4,
    // the hospital in kRoundTrip, and level 5 gives index 8, home again.
    return level == kMorningHome ? 0 : level + 3;
}

/// The tag of the level's button and way-point. Both ends of the day share the home's.
int placeTag(int level) {
    return level == kEveningHome ? kMorningHome : level;
}

bool isFirstDay() {
    return progress().getCurrentDay() == 1;
}

/// The player is at the day's first place already, so there is no walk to it.
bool startsTheDay(int level) {
    return level == kMorningHome || (level == kHospital && isFirstDay());
}

Action beat() {
    return act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1));
}

}  // namespace

MapScene::MapScene() {
    answerClicks({
        {"openHomeCallback", &MapScene::openHomeCallback},
        {"openGymnasiumCallback", &MapScene::openGymnasiumCallback},
        {"openPhotoStudioCallback", &MapScene::openPhotoStudioCallback},
        {"openShopCallback", &MapScene::openShopCallback},
        {"openParkCallback", &MapScene::openParkCallback},
        {"openhandBook", &MapScene::openhandBook},
        {"openMinigame", &MapScene::openMinigame},
        {"onBackCallback", &MapScene::onBackCallback},
    });
}

void MapScene::onEnter() {
    VXIAPScene::onEnter();
    QNADManager::showBanner(true, true, "");
    JSBCommonFunctions::getInstance()->setMopubBanner(false);
    QNADManager::showMCAdStickee(false, "", 0);
    // The map is entered again when a scene pushed over it is popped, so the steps that add nodes
    // or shift the town run only once. The badge and the buttons follow progress and are refreshed
    // on each entry.
    if (takeFirstEntry()) {
        CalendarLayer::loadSoundsAhead();
        loadPicturesAhead();
        makeRoomForBanner();
        setUpTopBar();
        // Has to come before addFigure, which stands the figure at the current place that this
        // step may change.
        if (isFirstDay()) beginFirstDayAtHospital();
        addFigure();
        calendar()->setCloseCallback([this] { onShowGuaidFinger(); });
    }
    refreshHandBookBadge();
    refreshButton();
    audio::setMusicVolume(0.8f);
}

void MapScene::onEnterTransitionFinished() {
    VXIAPScene::onEnterTransitionFinished();
    if (takeFirstTransitionEnd() && !ChargingBoostNode::getBoostAutoShow()) {
        kb::DailyBonusService::getInstance()->checkAndShowDailyBonus();
    }
    // A calendar popped before the map was entered carries the day on through its close callback,
    // so nothing more may start here.
    if (calendar()->isPopped()) return;
    if (progress().isMainLevelDirty() && startsTheDay(progress().getCurrentMainLevel())) {
        // Cleared at once, so that another map opened at the same level does not pop the calendar
        // again.
        progress().setMainLevelDirty(false);
        popCalendar();
    } else {
        onShowGuaidFinger();
    }
}

void MapScene::onExit() {
    VXIAPScene::onExit();
    // Leaving in the middle of a walk would otherwise leave the blocker on the map, as only
    // moveIsFinished takes it off.
    removeSwallowListener();
}

/// What pointing at a place first shows, the guide's finger and the place's marker, is made ready meanwhile.
void MapScene::loadPicturesAhead() {
    // The member keeps references to the loaded textures, so that they last as long as the scene
    // does.
    picturesAhead_ = GameGuideNode::loadFingerAhead();
    std::vector<std::string> markers;
    for (const int place : {kMorningHome, kHospital, kShop, kPark, kPhotoStudio}) {
        for (const Ref<Node>& child : placeButton(place)->childByTag(kMarkerTag)->children()) {
            if (const auto* picture = dynamic_cast<const Sprite*>(child.get())) markers.push_back(picture->file());
        }
    }
    // Places may share a marker picture. unique drops only neighbouring duplicates, so the names
    // are sorted first and each file is asked for once.
    std::ranges::sort(markers);
    markers.erase(std::ranges::unique(markers).begin(), markers.end());
    std::ranges::move(Texture::loadAhead(markers), std::back_inserter(picturesAhead_));
}

void MapScene::makeRoomForBanner() {
    Node* spacer = find("ADPanel");
    spacer->setContentSize({spacer->contentSize().width, QNAD::getAdHeight()});
    Node* town = find("bg");
    // Buttons, path and figure are all below "bg" and move down with it. An ad 100 high shifts
    // them by 60.
    town->setPositionY(town->position().y - kBannerShift * QNAD::getAdHeight());
    fitBackground("bg");
}

void MapScene::setUpTopBar() {
    auto* bar = find<CommonUILayer>("CommonUILayer");
    bar->playAnimation("showWithoutAnimation");
    for (Button* unused : {bar->getMiniGameButton(), bar->getCloseButton(), bar->getNextButton(), bar->getMoreButton()})
        unused->setVisible(false);
    bar->getBackButton()->setOnClick([this] { backCallback(); });
}

// Home stays shut on the first day until the evening level. A level still at the morning home is
// moved to the hospital together with the current place, so the figure already stands where the
// day begins and has no walk to make.
void MapScene::beginFirstDayAtHospital() {
    const int level = progress().getCurrentMainLevel();
    placeButton(kMorningHome)->setEnabled(level >= kEveningHome);
    if (level != kMorningHome) return;
    progress().setMainLevel(kHospital);
    progress().setCurrentPlace(kHospital);
}

void MapScene::addFigure() {
    // The path owns the figure and figure_ only points at it. With false, the figure is hidden
    // whenever it is not walking.
    figure_ = path()->addChild(MapPlayerNode::create(false, kWalkingSpeed), 1);
    figure_->setName("player");
    figure_->setDelegate(this);
    figure_->setWayPoints(*path(), kRoundTrip);
    figure_->standAt(stopOf(progress().getCurrentPlace()));
}

void MapScene::refreshHandBookBadge() {
    Node* badge = find("new");
    badge->setVisible(HandBookService::getInstance()->dirtyHandBookNodeCount() != 0);
    // Without this, each entry would add one more endless beat on top of those already running.
    badge->stopAllActions();
    badge->run(act::forever(act::sequence(beat(), act::delay(1))));
}

// Relies on the SCENE values rising in the order of the day: a place opens when its level is
// reached and stays open for later levels.
void MapScene::refreshButton() {
    for (const int place : {kHospital, kShop, kPark, kPhotoStudio})
        placeButton(place)->setEnabled(progress().getCurrentMainLevel() >= place);
}

void MapScene::popCalendar() {
    calendar()->popLayer();
    scheduleOnce("delayPopCalendarSound", 0.2f, [] { audio::playEffect(CalendarLayer::kPopSound); });
}

// The flag is read before it is cleared, so one change of level leads to one walk at most. A level
// outside the main ones clears the flag too, but neither walks nor points.
void MapScene::onShowGuaidFinger() {
    const int level = progress().getCurrentMainLevel();
    const bool walkIsDue = progress().isMainLevelDirty() && !startsTheDay(level);
    progress().setMainLevelDirty(false);
    if (level < kMorningHome || level > kLastMainLevel) return;
    if (walkIsDue) {
        walkToPlace(level);
    } else {
        pointAtPlace(level);
    }
}

void MapScene::pointAtPlace(int level) {
    // Way-points and buttons carry the same tags, and placeTag leads the evening home to the
    // morning home's. The guide gets world coordinates because it does not lie within the path.
    const Vec2 place = path()->childByTag(placeTag(level))->worldBoundingBox().center();
    find<GameGuideLayer>("GameGuideLayer")->showClickGuide(place, std::to_string(placeTag(level)));

    Node* marker = placeButton(level)->childByTag(kMarkerTag);
    marker->setVisible(true);
    marker->setScale(0.01f);
    marker->run(act::sequence(act::eased(ease::backOut, act::scaleTo(0.5f, 1)), act::delay(0.5f), beat()));
}

// Needs a level above the morning home, which onShowGuaidFinger ensures, because the walk starts
// at the stop of the level before. Level 1 walks from stop 0 to 4, passing three places, while
// level 5 goes only from 7 to 8. Touches are blocked until moveIsFinished.
void MapScene::walkToPlace(int level) {
    placeButton(level)->run(
        act::sequence(act::scaleTo(0.2f, 0.5f), act::eased(ease::bounceOut, act::scaleTo(0.2f, 1))));
    addSwallowListener();
    figure_->moveFromTo(stopOf(level - 1), stopOf(level), MapPlayerNode::EndFaceDirection::MidStride);
}

void MapScene::moveIsFinished(int) {
    // Saved first, so that a map built later stands the figure here. The place comes from the main
    // level, not from the way-point, which is an index into the round trip.
    progress().setCurrentPlace(GameDataService::SCENE(progress().getCurrentMainLevel()));
    onShowGuaidFinger();
    removeSwallowListener();
}

// A touchable panel as large as the window, placed above the map at order 1000, takes the touches
// during a walk. Its name is how removeSwallowListener finds it; if there is none, removal does
// nothing.
void MapScene::addSwallowListener() {
    Panel* blocker = addChild(Panel::create(windowSize()), 1000);
    blocker->setName(kTouchBlocker);
    blocker->setTouchEnabled(true);
}

void MapScene::removeSwallowListener() {
    if (Node* blocker = childByName(kTouchBlocker)) blocker->removeFromParent();
}

void MapScene::changeScene(int preview) {
    director().replaceScene(AnimationIntroductionScene::scene(preview));
}

void MapScene::openPlace(int preview) {
    changeScene(preview);
    kb::playTouchSound();
}

// One button serves both ends of the day, so the main level decides: the last one opens the
// evening preview, any other the morning one.
void MapScene::openHomeCallback() {
    const bool evening = progress().getCurrentMainLevel() == kLastMainLevel;
    changeScene(evening ? AnimationIntroductionScene::kEveningPreview : AnimationIntroductionScene::kMorningPreview);
}

// Goes straight to the clinic, without the preview that the other places show first.
void MapScene::openGymnasiumCallback() {
    director().replaceScene(HospitalClinicScene::scene());
    kb::playTouchSound();
}

void MapScene::openPhotoStudioCallback() {
    openPlace(AnimationIntroductionScene::kPhotoStudioPreview);
}

void MapScene::openShopCallback() {
    openPlace(AnimationIntroductionScene::kShopPreview);
}

void MapScene::openParkCallback() {
    openPlace(AnimationIntroductionScene::kParkPreview);
}

void MapScene::openhandBook() {
    director().replaceScene(HandBookScene::scene());
    kb::playTouchSound();
}

void MapScene::openMinigame() {
    JSBCommonFunctions::getInstance()->setMopubBanner(true);
    const Ref<Scene> page = MiniGameMainPage::scene();
    GameAnalyticsService::getInstance()->enterMiniGamePage("FromMapScene");
    // Pushed, not replaced, so the map stays beneath and is entered again afterwards. onEnter then
    // sets the banner switch back to false.
    director().pushScene(page);
    kb::playTouchSound();
}

// Adds the touch sound for the top bar's button; onBackCallback, which the layout can call by
// name, plays none.
void MapScene::backCallback() {
    kb::playTouchSound();
    onBackCallback();
}

void MapScene::onBackCallback() {
    director().replaceScene(StartScene::scene(false));
}

CalendarLayer* MapScene::calendar() {
    return find<CalendarLayer>("calendar");
}

Button* MapScene::placeButton(int level) {
    return find("bg")->childByTag<Button>(placeTag(level));
}

Node* MapScene::path() {
    return find("bg")->childByTag(kPathTag);
}
