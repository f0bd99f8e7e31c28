// The white fade, the curtain and the instruction page.
#include "Common/Layers/CommonInstructionScene.h"
#include "Tests/Toolkit/Stage.h"
#include "Toolkit/Transitions/TransitionFadeWithWhite.h"
#include "Toolkit/Transitions/TrasitionCurtainEffectInL.h"
#include "Town/Title/StartScene.h"

using namespace driver;
using namespace engine;

namespace {

using TransitionsTest = GameTest;

// A scene given here is pushed at full white, while null pops the current one.
void fadeTo(Ref<Scene> scene) {
    TransitionFadeWithWhite::getInstance()->pushOrPopScene(std::move(scene));
}

// The fade is a single shared object, so a test that goes on too early would find it still busy.
void waitUntilTheWhiteHasGone() {
    waitUntil([] { return !TransitionFadeWithWhite::getInstance()->isFading(); }, "the white fade to end");
}

/// Opens the instruction page over the title; its activity is a stage.
void openInstructions(bool push, int& built) {
    // Counts how often the activity is built through a reference, so the caller's counter must
    // live as long as the page can still open it.
    const auto activity = [&built] {
        ++built;
        return Stage::scene();
    };
    launchGameAt([&] {
        const auto card = Sprite::create("Images/title/town.jpg");
        // Cuts a square of 220 by 220 out of the larger picture for the card.
        card->setTextureRect({50, 270, 220, 220});
        card->setName("card");
        return CommonInstructionScene::scene("Hover-board Racing", card, activity, push);
    });
}

TEST_F(TransitionsTest, TheWhiteFadeWaitsForACoveredSceneAndForgetsOneThatIsGone) {
    Stage::launch();
    const Ref<Scene> cover = Stage::scene();
    fadeTo(nullptr);
    // Covers the stage while its fade is under way. The fade must not pop the cover in its place,
    // so it rests until the cover is popped below, then goes on and removes the stage, which
    // leaves the title.
    director().pushScene(cover);
    waitUntilTheWhiteHasGone();
    ASSERT_TRUE(cover->isRunning());
    director().popScene();
    waitFor<StartScene>();

    fadeTo(Stage::scene());
    // The scene that was fading is replaced before the switch, so the pending push is dropped and
    // a single scene remains.
    director().replaceScene(StartScene::scene());
    waitUntilTheWhiteHasGone();
    EXPECT_EQ(director().sceneCount(), 1);
}

TEST_F(TransitionsTest, TheWhiteFadeSwitchesAtFullWhiteAndSwallowsTapsThroughout) {
    Stage& below = Stage::launch();
    const Ref<Scene> next = Stage::scene();
    const Stage& above = *kb::rootOf<Stage>(next);
    // Time is counted in frames from before the fade, so what the taps and waits use up is
    // included in the 0.3 and 0.6 seconds below.
    const long start = director().frameCount();
    const auto elapsed = [start] { return (director().frameCount() - start) * kFrameSeconds; };

    fadeTo(next);
    tap(anyNodeAt(Stage::kFreeSpot));  // Into the fade.
    // The three are the title, the first stage and the one pushed by the fade, so the count shows
    // the very frame of the switch.
    waitUntil([] { return director().sceneCount() == 3; });
    EXPECT_NEAR(elapsed(), 0.3f, kFrameOrTwo);
    EXPECT_GE(find<ColorLayer>()->opacity(), 250);
    wait(0.1f);
    tap(anyNodeAt(Stage::kFreeSpot));  // Into its fading out.
    waitUntil([] { return !find<ColorLayer>(); });
    EXPECT_NEAR(elapsed(), 0.6f, kFrameOrTwo);
    // Added together because a tap let through could land on either stage, depending on the
    // moment.
    EXPECT_EQ(below.taps + above.taps, 0);

    // The same spot counts a tap once the fade is over, so the zero above is due to the fade and
    // not to the place.
    tap(Stage::freeSpot());
    EXPECT_EQ(above.taps, 1);
    EXPECT_EQ(audio::timesPlayed("sound/full_game_in.mp3"), 1);
}

TEST_F(TransitionsTest, AnEarlySecondFadeIsDroppedAndALateOneWaits) {
    Stage& opener = Stage::launch();
    fadeTo(Stage::scene());
    wait(0.1f);  // Before the fade has switched,
    fadeTo(Stage::scene());
    wait(0.3f);  // and after.
    fadeTo(nullptr);
    wait(0.3f);  // The late one's own fade under way.
    // At about 0.7 seconds the late fade has begun but not yet reached full white, so its pop is
    // still to come. Had the early second request been kept, there would be a fourth scene.
    EXPECT_EQ(director().sceneCount(), 3);
    waitUntilTheWhiteHasGone();
    // The pop removes the one scene that was pushed and uncovers the stage from the start of the
    // test.
    EXPECT_EQ(&waitFor<Stage>(), &opener);
    EXPECT_EQ(audio::timesPlayed("sound/full_game_out.mp3"), 1);
}

TEST_F(TransitionsTest, TheCurtainClosesSwapsAndOpensWhateverTheDuration) {
    launchGame();
    waitUntilStill("SpriteLogo");
    const Ref<Scene> title = director().runningScene();
    const Ref<Scene> next = Stage::scene();
    // The 9 passed as duration has no effect: the swap comes after 1 second, the opening sound 0.2
    // later and the end 1 second after that.
    director().replaceScene(TrasitionCurtainEffectInL::create(9, next));
    wait(0.5f);
    EXPECT_TRUE(title->isVisible() && !next->isVisible());
    screenshot("curtain-closing");
    // The wait returns the seconds it took, which makes each expectation the distance from the
    // step before it. Here 0.5 follows the 0.5 already waited.
    EXPECT_NEAR(waitUntil([&] { return next->isVisible(); }), 0.5f, kFrameOrTwo);
    EXPECT_FALSE(title->isVisible());
    screenshot("curtain-closed");
    EXPECT_NEAR(waitUntil([] { return audio::timesPlayed("sound/full_game_out.mp3") == 1; }), 0.2f, kFrameOrTwo);
    EXPECT_NEAR(waitUntil([] { return !director().isChangingScene(); }), 1, kFrameOrTwo);
    tap(Stage::freeSpot());
    EXPECT_EQ(waitFor<Stage>().taps, 1);
}

TEST_F(TransitionsTest, TheInstructionPageCelebratesThenOpensTheActivityOnce) {
    int built = 0;
    openInstructions(true, built);
    EXPECT_EQ(node<Label>("Text_1").text(), "Hover-board Racing");
    EXPECT_TRUE(node("card").isInside(find("ui_smjmbg_0_1")));
    // The fireworks start one after another, so the first is examined while it is alone and the
    // other two are timed from it.
    waitUntil([] { return findAll<Particles>().size() == 1; });
    EXPECT_EQ(find<Particles>()->worldPosition(), windowSize().at({0.3f, 0.5f}));
    EXPECT_EQ(find<Particles>()->parent(), find<CommonInstructionScene>());
    EXPECT_TRUE(isOnScreen("card"));
    EXPECT_NEAR(waitUntil([] { return findAll<Particles>().size() == 2; }), 0.2f, kFrameOrTwo);
    EXPECT_NEAR(waitUntil([] { return findAll<Particles>().size() == 3; }), 0.2f, kFrameOrTwo);
    wait(0.15f);  // The last firework in bloom.
    screenshot("instruction");
    // Lets the celebration finish, so the button is tapped on a page at rest.
    waitUntil([] { return !find<Particles>(); });

    tap("Button_play");
    const long tapped = director().frameCount();
    // Aims at whatever lies at that point, since the button itself may no longer take a touch
    // after the first tap.
    tap(anyNodeAt(centerOf(node("Button_play"))));  // Once more, impatiently.
    waitUntil([&] { return built > 0; });
    EXPECT_NEAR((director().frameCount() - tapped) * kFrameSeconds, 0.6f, kFrameOrTwo);
    wait(2);  // Time enough for a second opening, which must not come.
    waitFor<Stage>();
    EXPECT_EQ(built, 1);
    // The activity was pushed, so popping it must uncover the title it was opened from.
    director().popScene();
    waitFor<StartScene>();
}

TEST_F(TransitionsTest, WithoutPushTheActivityReplacesTheOpener) {
    int built = 0;
    openInstructions(false, built);
    tap("Button_play");
    waitFor<Stage>();
    // Neither the title nor the instruction page remains beneath the activity.
    EXPECT_EQ(director().sceneCount(), 1);
}

TEST_F(TransitionsTest, ClosingTheInstructionPageReturnsToTheOpener) {
    int built = 0;
    openInstructions(false, built);
    tap("Button_play");
    // Comes within the 0.6 seconds between the play tap and the opening, so closing has to call
    // off an activity that is already on its way.
    tap("Button_close");
    wait(2);  // Longer than the activity would take to open.
    waitFor<StartScene>();
    EXPECT_EQ(built, 0);
}

}  // namespace
