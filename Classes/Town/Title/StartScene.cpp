/*
 * Sets up the title screen from its layout and answers its presses by changing scene, laying a
 * list on top, calling platform services or switching the sound. Presses arrive by two routes:
 * callback names tied in the constructor, and node names tied in initWithCSFile(). What has to
 * outlast the scene, such as the level, the saved drama and the sound flag, lives in shared
 * managers, so a title that is built again reads its state from there. The scene itself keeps only
 * the wish to open the mission list, which onEnter() reads.
 */
#include "Town/Title/StartScene.h"

#include "AppShell/AppShell.h"
#include "AppShell/WeakListener.h"
#include "Common/Layers/Effects.h"
#include "Common/Layers/MoreGames.h"
#include "Game/UICommon/MissionLayer/MissionLayer.h"
#include "MiniGames/MiniGameMainPage.h"
#include "Platform/Bridge/JavaBridge.h"
#include "Toolkit/Base/SceneManager.h"
#include "Toolkit/Data/DataManager.h"
#include "Toolkit/Data/LanguageDataTable.h"
#include "Toolkit/Toolkit.h"
#include "Town/Preview/PreviewScene.h"

using namespace engine;

KB_REGISTER_READER(StartScene);
// The registry hands over an int, so any value but zero asks for the mission list.
KB_REGISTER_SCENE(Start, [](int openMissions) { return StartScene::scene(openMissions != 0); });
REGISTER_DEV_SCENE(StartScene);

namespace {

constexpr char kMissionName[] = "GamePlay-Start";
/// Passing this level opens the mission list.
constexpr int kMissionsCheckpoint = kb::UserInfo::checkpointID(kb::UserInfo::eRoleType::Woman, kb::eSceneID::FaceSpa);

kb::UserInfo& player() {
    return *kb::DataManager::getInstance()->getUserInfo();
}

kb::SoundManager& sound() {
    return *kb::SoundManager::getInstance();
}

bool remoteSwitch(const std::string& key, bool fallback = false) {
    return AppConfig::getInstance()->getGameFunctionSettingBool(key, fallback);
}

}  // namespace

Ref<Scene> StartScene::scene(bool openMissions) {
    const auto title = kb::loadLayout<StartScene>(kLayout, windowSize());
    // The flag is set once loading is over. Code that runs during loading would still see false,
    // which is why onEnter() reads it.
    if (title) title->openMissions_ = openMissions;
    return kb::sceneAround(title);
}

StartScene::StartScene() {
    // The strings are matched at run time and are independent of the method names, so renaming a
    // method must leave its string alone.
    answerClicks({
        {"startCallback", &StartScene::startCallback},
        {"PrivacyPolicyCallback", &StartScene::PrivacyPolicyCallback},
        {"zenqoCallback", &StartScene::tzenqoCallback},
        {"MiniGameCallback", &StartScene::miniGameCallback},
        {"MusicCallback", &StartScene::MusicCallback},
        {"MoreCallback", &StartScene::moreCallback},
        {"shortcutCallback", &StartScene::shortcutCallback},
    });
}

bool StartScene::init() {
    if (!VXIAPScene::init()) return false;
    kb::LanguageDataTable::getInstance()->loadData();
    kb::DataManager::getInstance()->loadDataTable();
    sound().playBgSound();
    // The level is looked up at each call, so reports follow later changes of currentLevel without
    // a new getter.
    QNAnalytics::setLevelGetter([] { return player().currentLevel; });
    QNADManager::setInnerNativeADTokens({{0, QNAnalytics::getToken(TrackStartNativeFirst, -1)},
                                         {1, QNAnalytics::getToken(TrackStartNativeSecond, -1)}});
    // The shortcut button can also be asked for after the layout has been set up; the event is
    // what brings it then.
    listen(kShowShortcutButtonEvent, [this](const std::any&) { showShortcutBtn(); });
    return true;
}

void StartScene::initWithCSFile() {
    fitBackground("SpriteBG");
    find<Sprite>("SpriteLogo")->setTexture(kb::localizedFile("Images/ui/ui_title.png"));
    // The switch shows the sound manager's flag and the press turns that flag. A layout's button is always bright, so a
    // title built again after the music was switched off would show the music on while it stays off, and its first
    // press would change nothing that a child hears.
    find<Button>("ButtonMusic")->setBright(sound().enabled);
    showOfferedButtons();
    onClick("ButtonStory", [this] { onClickButtonStory(); });
    onClick("ButtonMission", [this] { onClickButtonMission(); });
    playAnimation("start")->setEventCallback([this](const std::string& event) { onOpeningEvent(event); });
    // Building a title puts the level back to 1, which the getter set in init() then reports.
    player().currentLevel = 1;
}

// Decides once, at set-up. onEnter() does not repeat it, so a switch or checkpoint that changes
// while this title lives leaves the buttons as they are; the shortcut button alone has an event to
// refresh it.
void StartScene::showOfferedButtons() {
    setShown("Buttonzenqo", remoteSwitch("zenqoButton"));
    setShown("ButtonMore", QNSpread::isCBHasMoreGames());
    setShown("ButtonMiniGame", remoteSwitch("minigameButton"));
    setShown("ButtonMission", player().isPassedCheckpointID(kMissionsCheckpoint));
    setShown("shortcutButton", remoteSwitch("ShortcutButton") && !QNSpread::didAddToScreen());
}

// The remote switch is not asked here: the event is enough, unless the shortcut is already on the
// screen.
void StartScene::showShortcutBtn() {
    setShown("shortcutButton", !QNSpread::didAddToScreen());
}

void StartScene::onOpeningEvent(const std::string& event) {
    if (event == "zenqoActionEnd") kb::addWebGameLetters(find("Buttonzenqo"), 0.6f, 0.7f);
    // The story button starts to pulse only when the opening reports its end. One round takes 1.4
    // seconds: 1 of rest, 0.1 to grow to 1.2 and 0.3 to shrink back to 1.
    if (event == "startActionEnd") {
        find("ButtonStory")
            ->run(act::forever(act::sequence(act::delay(1), act::scaleTo(0.1f, 1.2f), act::scaleTo(0.3f, 1))));
    }
}

void StartScene::onEnter() {
    VXIAPScene::onEnter();
    QNADManager::showBanner(false, true, "");
    player().setInStory(false);
    QNAnalytics::onMissionBegin(kMissionName);
    QNADManager::showMCAdStickee(true, kStikeezLocationStartScene, 2);
    if (openMissions_) onClickButtonMission();
}

void StartScene::onExit() {
    // Ends the mission begun in onEnter(). Both must use the same name for the two reports to
    // match.
    QNAnalytics::onMissionCompleted(kMissionName);
    VXIAPScene::onExit();
}

void StartScene::onKeyReleased(Key key) {
    if (key == Key::Back) showExitConfirmDlgJNI();
}

void StartScene::startCallback() {
    kb::playTouchSound();
    director().replaceScene(PreviewScene::scene());
}

void StartScene::onClickButtonStory() {
    sound().playButtonSound();
    // With the switch on, which is also the fallback, the story starts at the first drama even if
    // a later one is saved. Only with it off does the saved drama count.
    const bool fromTheStart = remoteSwitch(kIsShowDramaHomeEveryTime, true);
    const int drama = fromTheStart ? kb::UserInfo::kFirstDramaID : player().getSavedDramaID();
    kb::SceneManager::getInstance()->replaceSceneByID(kb::eSceneID::Drama, drama);
}

void StartScene::onClickButtonMission() {
    sound().playButtonSound();
    const Ref<kb::MissionLayer> missions = kb::MissionLayer::layerWithCSLoader();
    // Without a layer the press has no effect beyond its sound.
    if (!missions) return;
    missions->setPosition(0, 0);
    missions->initAndOpen();
    addChild(missions);
}

void StartScene::miniGameCallback() {
    kb::playTouchSound();
    const Ref<Scene> page = MiniGameMainPage::scene();
    GameAnalyticsService::getInstance()->enterMiniGamePage("FromStartScene");
    // Pushed, not replaced, so this title stays beneath and is returned to. The story and the town
    // replace it instead.
    director().pushScene(page);
}

void StartScene::MusicCallback() {
    // The flag is turned first, and the button, the effects and the music then follow its new
    // value. Effects are muted through their volume, while the background music is really stopped
    // and started.
    const bool on = sound().enabled = !sound().enabled;
    find<Button>("ButtonMusic")->setBright(on);
    audio::setEffectsVolume(on ? 1 : 0);
    if (on) {
        sound().playBgSound();
    } else {
        sound().stopBgSound();
    }
}

void StartScene::moreCallback() {
    kb::playTouchSound();
    kb::showMoreGames();
}

void StartScene::tzenqoCallback() {
    kb::playTouchSound();
    QNSpread::openzenqoUrl();
}

void StartScene::PrivacyPolicyCallback() {
    sound().playButtonSound();
    QNSpread::showPrivacyPolicy();
}

void StartScene::shortcutCallback() {
    showAddToShortcut();
}
