// The title screen.
#include "Game/Scenes/DramaScene/DramaScene.h"
#include "MiniGames/MiniGameMainPage.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Toolkit/SpelledOut.h"
#include "Toolkit/Base/SceneManager.h"
#include "Toolkit/Data/DataManager.h"
#include "Town/Preview/PreviewScene.h"
#include "Town/Title/StartScene.h"

using namespace driver;
using namespace engine;

namespace {

using TitleTest = GameTest;

/// Waits until the logo has dropped in and every button that the title shows has grown.
void waitForTheOpening() {
    waitUntilStill("SpriteLogo");
    for (const char* button :
         {"ButtonStart", "ButtonStory", "ButtonMusic", "ButtonMission", "ButtonMiniGame", "Buttonzenqo"}) {
        // A button that the title keeps hidden would never settle, so it is passed over. All the
        // names must exist in the layout, since the node found is used without a check.
        if (find(button)->isShown()) waitUntilSettled(button);
    }
}

void rebuildTitle() {
    // A weak reference does not keep the old title alive, so it turns empty when that title is
    // destroyed. This is how the old title is told from the new one, which has the same type.
    const WeakRef<Node> old = find<StartScene>();
    kb::SceneManager::getInstance()->replaceSceneByID(kb::eSceneID::Start);
    // All three conditions are needed: the old title is gone, a new one exists and the transition
    // has ended. With no title at the start, the first holds from the beginning.
    waitUntil([&] { return !old && find<StartScene>() && !director().isChangingScene(); }, "a new title");
    waitForTheOpening();
}

TEST_F(TitleTest, OpensWithMusicAndALogoInEachLanguage) {
    launchGame();
    EXPECT_EQ(audio::currentMusic(), "sound/game.mp3");
    // Right after the launch the button has not yet grown in, which is why the loop below looks
    // for it only after the opening.
    EXPECT_FALSE(isOnScreen("ButtonStart"));
    const std::pair<Language, std::string> logos[] = {
        {Language::French, "title"}, {Language::Chinese, "title_cn"}, {Language::Japanese, "title_jp"}};
    for (const auto& [language, logo] : logos) {
        // The title picks its logo when it is built, so each language is set before a rebuild.
        // French shares the logo without a suffix.
        platform::setLanguage(language);
        rebuildTitle();
        EXPECT_EQ(node<Sprite>("SpriteLogo").file(), "Images/ui/ui_" + logo + ".png");
        EXPECT_TRUE(isOnScreen("ButtonStart"));
        screenshot(logo);
    }
    waitUntil([] { return node("ButtonStory").scale() > 1.15f; }, "the story button to pulse");
}

TEST_F(TitleTest, TheMusicSwitchHoldsForARebuiltTitle) {
    launchGame();
    tap("ButtonMusic");
    EXPECT_FALSE(audio::isMusicPlaying());
    // The one switch silences the effects along with the music, and turns both on again below.
    EXPECT_EQ(audio::effectsVolume(), 0);
    rebuildTitle();
    // The new button has to take its look from the stored state, as it was not tapped itself.
    EXPECT_FALSE(node<Button>("ButtonMusic").isBright());
    EXPECT_FALSE(audio::isMusicPlaying());
    tap("ButtonMusic");
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_EQ(audio::effectsVolume(), 1);
}

TEST_F(TitleTest, TheSceneManagerRefusesTheIdItTakesForTheOneShown) {
    launchGame();
    const WeakRef<Node> title = find<StartScene>();
    // This ID is not the title's, yet the manager treats it as the scene already shown and only
    // logs.
    kb::SceneManager::getInstance()->replaceSceneByID(static_cast<kb::eSceneID>(0));
    // Gives a wrongly accepted change one frame to begin before the checks.
    step();
    EXPECT_EQ(timesLogged("replace the same scene!"), 1);
    EXPECT_FALSE(director().isChangingScene());
    EXPECT_TRUE(title);
}

TEST_F(TitleTest, OffersOnlyWhatIsAvailable) {
    launchGame();
    waitForTheOpening();
    for (const char* button : {"ButtonMission", "ButtonMore", "shortcutButton"})
        EXPECT_FALSE(isOnScreen(button)) << button;
    tap("ButtonPrivacy");
    EXPECT_EQ(java().count("showPrivacyPolicy"), 1);
    // Two keys are used but one exit dialog is counted, so a released Return must not ask for it
    // as well.
    director().input().keyReleased(Key::Return);
    pressBack();
    EXPECT_EQ(java().count("showExitConfirmDlg"), 1);

    kb::UserInfo& player = *kb::DataManager::getInstance()->getUserInfo();
    player.setRoleType(kb::UserInfo::eRoleType::Woman);
    // A passed checkpoint brings the mission button and the Java answer brings the button for more
    // games. Both are set before the rebuild, while the shortcut is offered by an event to a title
    // that already stands.
    player.passCheckpoint(kb::eSceneID::FaceSpa);
    java().answer("isCBHasMoreGames", true);
    rebuildTitle();
    director().events().post("INSTALL_SHORTCUT_SHOW_TO_SCREEN");
    EXPECT_TRUE(isOnScreen("ButtonMission"));
    screenshot("title-all-offers");
    tap("ButtonMore");
    EXPECT_EQ(java().count("showCBMoreGames"), 1);
    tap("shortcutButton");
    // The tap opens the shortcut's panel, whose close button comes in by growing, so the picture
    // waits for it.
    waitUntilSettled("shortcutClose");
    screenshot("title-shortcut");
}

TEST_F(TitleTest, LeadsToTheArcadeTheTownAndTheStory) {
    launchGame();
    tap("ButtonMiniGame");
    waitFor<MiniGameMainPage>();
    tap("close");
    tap("ButtonStart");
    waitFor<PreviewScene>();
    // The town has taken the title's place instead of being pushed on top of it.
    EXPECT_EQ(director().sceneCount(), 1);
    // No title exists at this point, so the rebuild starts from the town scene.
    rebuildTitle();
    tap("ButtonStory");
    waitFor<kb::DramaScene>();
}

TEST_F(TitleTest, RemoteSwitchesAddAndTakeAwayButtons) {
    // The switches are set before the launch. They can add buttons, as for the first two, and also
    // take one away that is otherwise there.
    setRemoteSettings(R"("zenqoButton": true, "ShortcutButton": true, "minigameButton": false)");
    launchGame();
    waitForTheOpening();
    waitUntilSpelledOut("Buttonzenqo");
    screenshot("title-switched");
    EXPECT_FALSE(isOnScreen("ButtonMiniGame"));
    EXPECT_TRUE(isOnScreen("shortcutButton"));
    // The children are the word around the button, which was waited for above.
    EXPECT_GT(node("Buttonzenqo").childCount(), 0);
    tap("Buttonzenqo");
    EXPECT_EQ(java().count("openzenqoUrl"), 1);
}

}  // namespace
