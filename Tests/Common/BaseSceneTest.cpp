/*
 * Checks what scenes share, mostly through a bare scene that writes down in one string what
 * reaches it. A video's end is turned into a reward for the running scene, so the tests push, pop
 * and launch scenes and then compare that string. The others count calls to the host, look for
 * dialogs left over, read the coin balance, or walk from the test menu into a game and back.
 */
#include "AppShell/AppShell.h"
#include "AppShell/Popups/WarningPopLayer.h"
#include "Common/Scenes/TestMenu.h"
#include "Engine/Graphics/Label.h"
#include "Progress/CoinService.h"
#include "Progress/GameRewardService.h"
#include "Tests/AppShell/GameTest.h"

using namespace engine;
using namespace driver;

namespace {

using BaseScene = GameTest;
using Reward = GameRewardService::RewardType;

// The hook and the listeners that a test adds write to the same string, so it shows their order as
// well as their number. The factory serves both as a scene to launch and as an entry in the scene
// registry.
struct LockedScene : VXIAPScene {
    static Ref<Scene> scene() { return Scene::createWith(build<LockedScene>()); }
    void videoUnlockToolBegan() override { story += "unlocked;"; }

    std::string story;
};

// The wait has a fixed length because some callers expect no reward, and then there is no
// condition to wait for.
void watchVideoFor(Reward reward) {
    GameRewardService::getInstance()->requestReward(reward, GameRewardService::ChannelType::RewardedVideo, "Test");
    wait(1.5f);  // The video's second, and time for its reward to arrive where it belongs, or not.
}

TEST_F(BaseScene, AVideosEndBecomesItsRewardInTheRunningSceneAlone) {
    setVideos(Videos::Finish);
    launchGameAt(LockedScene::scene);
    LockedScene& scene = waitFor<LockedScene>();
    scene.listen(kCreateDiamondAnimationEvent, [&](auto&) { scene.story += "diamonds;"; });
    scene.listen(kDailyBonusVideoEvent, [&](auto&) { scene.story += "bonus;"; });

    // An empty scene on top keeps the bare one from running while the video ends. The reward must
    // be lost to it, not saved up: one delivered late would make the first case below read
    // "unlocked;unlocked;".
    director().pushScene(Scene::create());
    watchVideoFor(Reward::Unlock);
    director().popScene();
    EXPECT_EQ(scene.story, "");

    const std::pair<Reward, const char*> cases[] = {{Reward::Unlock, "unlocked;"},
                                                    {Reward::Diamonds, "diamonds;"},
                                                    {Reward::DailyBonus, "diamonds;bonus;"},
                                                    {Reward::NextRoom, ""}};
    for (const auto& [reward, story] : cases) {
        watchVideoFor(reward);
        // Emptying the string as it is read keeps the cases apart; otherwise the second would read
        // "unlocked;diamonds;".
        EXPECT_EQ(std::exchange(scene.story, ""), story);
    }
}

TEST_F(BaseScene, EachBackKeyAsksForTheExitDialogOnce) {
    launchGameAt(LockedScene::scene);
    for (int asked = 0; Key key : {Key::Back, Key::Backspace, Key::Return}) {
        director().input().keyReleased(key);
        // The host's count runs on over the three keys, so it must be 1, 2 and 3: a key that asked
        // twice or not at all breaks the match.
        EXPECT_EQ(java().count("showExitConfirmDlg"), ++asked);
    }
}

TEST_F(BaseScene, TwoVideoDialogsLeaveNothingBehindOnceClosed) {
    launchGame();
    VXIAPScene& title = waitFor<VXIAPScene>();
    for (int i = 0; i < 2; ++i) {
        // Null on the first pass, where any dialog will do. On the second it is the first dialog,
        // held weakly so that the test itself does not keep it alive.
        const WeakRef<Node> earlier = find<WarningPopLayer>();
        title.videoDismiss(1);
        const auto isAlone = [&] {
            const auto dialogs = findAll<WarningPopLayer>();
            return dialogs.size() == 1 && dialogs.front() != earlier.get();
        };
        waitUntil(isAlone, "a warning in place of the earlier one");
        waitUntilSettled(find<WarningPopLayer>()->getOKButton());
    }
    screenshot("warning-dialog");
    tap("warningOK");
    waitUntil([] { return !find("warningOK"); }, "the warning to go");
    // This tap counts only when the button itself takes the touch, so a leftover layer that
    // swallows touches would make it fail.
    tap("ButtonPrivacy");
}

TEST_F(BaseScene, AFailedWebGameStillPays) {
    // The scene is built but never run, and the 3 coins still reach the coin service although the
    // game reports a failure.
    build<LockedScene>()->receivedRewardFromWebGameSuccessorFail(false, 3);
    EXPECT_EQ(CoinService::getInstance()->getRemainCoins(), 3);
}

TEST_F(BaseScene, TheTestMenuStaysBeneathTheScenesThatPopThemselves) {
    // The number is how many scenes are stacked while the game is open.
    const std::tuple<const char*, const char*, int> rows[] = {{"KeyPuzzleEnter", "KeyPuzzleGameScene", 3},
                                                              {"MakeJuiceEnter", "JuiceMakerGameScene", 3},
                                                              {"NoseMazeEnter", "NoseMazeGameScene", 2}};
    launchGameAt([] { return SceneRegistry::create("TestMenu"); });
    screenshot("test-menu");
    for (const char* name : {"BowelMazeEnter", "EarPuzzleEnter"}) {  // Each cell's label, at its own size.
        const Label& label = node<Label>(name);
        EXPECT_EQ(label.position(), Vec2(240, 20)) << name;
        EXPECT_EQ(label.scale(), 1.f) << name;
        EXPECT_EQ(label.fontSize(), 40.f) << name;
    }
    for (const auto& [label, scene, depth] : rows) {
        // The row opens whatever the registry holds under the game's name, here the bare scene, so
        // the real game is not played.
        SceneRegistry::add(scene, LockedScene::scene);
        waitFor<TestMenu>();
        tap(pointOn(find<TableView>(), centerOf(node(label))));  // The table hears which row.
        waitFor<LockedScene>();
        EXPECT_EQ(director().sceneCount(), depth) << label;
        // One pop must bring the menu back, also from a depth of 3, as the next row waits for it.
        // The second row's 3 and the third's 2 show that no scene piles up.
        director().popScene();
    }
}

}  // namespace
