#include "AppShell/AppShell.h"
#include "Application/GameApplication.h"
#include "Platform/Facades/QNApplication.h"
#include "Tests/AppShell/GameTest.h"
#include "Town/Title/StartScene.h"

using namespace engine;
using namespace driver;
using namespace testing;

namespace {

using Launch = GameTest;

// Makes exactly one check, because a return counts only after a background.
void leaveAndReturn() {
    application().enterBackground();
    application().enterForeground();
}

/// Longer than the check that a return starts and the offer that may follow it take.
constexpr float kCheckAndOfferSeconds = 1.5f;

void waitUntilTheOfferHasGone() {
    waitUntil([] { return !find("shortcutClose"); }, "the shortcut offer to go");
}

// The design keeps a width of 320 and takes its height from the screen: 320 * 1920 / 1080 =
// 568.89. The design size set beforehand differs from this, so the launch itself must replace it.
TEST_F(Launch, APhonesScreenGetsADesignOfItsShapeAndTheTitle) {
    director().setFrameSize({1080, 1920});
    director().setDesignSize({1080, 1920});
    files::clearSearchPaths();
    launchGame();
    EXPECT_EQ(windowSize().width, 320);
    EXPECT_NEAR(windowSize().height, 568.89f, 0.01f);
    EXPECT_EQ(kSizeDevice, Size(320, 480));
    EXPECT_EQ(kMiniGameSizeDevice, kSizeDevice);
    EXPECT_EQ(kb::scale, 0.5f);
    EXPECT_EQ(settings().getInt("MiniGameData#CurrentLevel"), 25);
    waitFor<StartScene>();
    waitFor("ButtonStart");
}

TEST_F(Launch, TheBackgroundStopsFramesAndSoundUntilTheForeground) {
    launchGame();
    audio::playEffect("sound/comb.mp3", true);
    const long frames = director().frameCount();
    application().enterBackground();
    step(10);
    EXPECT_EQ(director().frameCount(), frames);
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_TRUE(audio::activeEffects().at(0).paused);

    // Drops the calls made up to here, so that the one setGameServer counted below belongs to the
    // return.
    java().forgetCalls();
    application().enterForeground();
    step(10);
    EXPECT_EQ(director().frameCount(), frames + 10);
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_FALSE(audio::activeEffects().at(0).paused);
    EXPECT_EQ(java().count("setGameServer"), 1);
}

TEST_F(Launch, TheShortcutIsOfferedAtChecks3And13And23) {
    setRemoteSettings(R"("ShortcutButton": true)");
    launchGame();
    std::vector<int> offeredAt;
    // The launch makes check 1, and the loop's header makes the next one, even after a continue.
    for (int check = 1; check <= 35; ++check, leaveAndReturn()) {
        wait(kCheckAndOfferSeconds);
        application().enterForeground();  // With no background before it, this is no check.
        // Time for a check, which must not come.
        wait(0.5f);
        if (!find("shortcutClose")) continue;
        offeredAt.push_back(check);
        waitUntilSettled("shortcutClose");
        screenshot("shortcut-offer");
        tap("shortcutClose");
        // The tap reaches the title only if the closed offer no longer covers it, which the count
        // of showPrivacyPolicy confirms.
        tap("ButtonPrivacy");
    }
    EXPECT_THAT(offeredAt, ElementsAre(3, 13, 23));
    EXPECT_EQ(java().count("showPrivacyPolicy"), 3);
    EXPECT_EQ(java().count("resumeNativeAD"), 3);
    // Counting stops at 30 although 35 checks were waited for, which is why no offer comes at 33.
    EXPECT_EQ(settings().getString("_PROJ_INIT_ON_START_NUM_"), "30");
    EXPECT_FALSE(settings().contains("PROJ_INIT_ON_START_NUM_ADD"));
}

TEST_F(Launch, AnAddedShortcutIsStoredAndNotOfferedAgain) {
    setRemoteSettings(R"("ShortcutButton": true)");
    // The launch's own check makes this 3, so the offer comes without any return.
    settings().setString("_PROJ_INIT_ON_START_NUM_", "2");
    launchGame();
    waitUntilSettled("shortcutAdd");  // A finger put on it as it grows in lifts off beside it.
    tap("shortcutAdd");
    EXPECT_EQ(settings().getString("PROJ_INIT_ON_START_NUM_ADD"), "1");
    EXPECT_EQ(java().count("addToScreen"), 1);

    java().answer("didAddToScreen", true);
    // The next check is the 13th, which would bring the offer if the shortcut had not been added.
    settings().setString("_PROJ_INIT_ON_START_NUM_", "12");
    leaveAndReturn();
    wait(kCheckAndOfferSeconds);
    EXPECT_FALSE(find("shortcutAdd"));
}

TEST_F(Launch, AStoredCountOfAnyShapeIsCountedOn) {
    struct Case {
        const char* stored;
        bool offered;
        const char* storedAfter;
    };
    // An offer comes when the new count is 3 above a multiple of ten, also below zero: -8 becomes
    // -7, which is -10 + 3. Text that is no number counts as 0, so it becomes 1.
    const Case cases[] = {
        {"12", true, "13"}, {"-8", true, "-7"}, {"-2", false, "-1"}, {"many", false, "1"}, {"29", false, "30"},
    };
    setRemoteSettings(R"("ShortcutButton": true)");
    launchGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Replaces what the launch or the case before has counted, so that each case stands alone.
        settings().setString("_PROJ_INIT_ON_START_NUM_", c.stored);
        leaveAndReturn();
        wait(kCheckAndOfferSeconds);
        EXPECT_EQ(find("shortcutClose") != nullptr, c.offered);
        EXPECT_EQ(settings().getString("_PROJ_INIT_ON_START_NUM_"), c.storedAfter);
        if (c.offered) {
            tap("shortcutClose");
            // An offer still on its way out would be found by the next case, which expects none.
            waitUntilTheOfferHasGone();
        }
    }
}

// No configuration is stored here, so the switch has its default. The key must be absent
// altogether, not merely zero.
TEST_F(Launch, WithTheSwitchOffNoCheckIsCounted) {
    launchGame();
    leaveAndReturn();
    wait(kCheckAndOfferSeconds);
    EXPECT_FALSE(settings().contains("_PROJ_INIT_ON_START_NUM_"));
}

using NoJavaSide = EngineTest;

TEST_F(NoJavaSide, TheGameRunsAndEveryKindOfQueryGivesItsDefault) {
    GameApplication game;
    ASSERT_TRUE(game.launch());
    waitFor<StartScene>();
    pressBack();
    tap("ButtonPrivacy");
    EXPECT_FALSE(QNSpread::isCBVideoReady());
    EXPECT_EQ(QNSpread::getZonePassTime(), 0);
    EXPECT_EQ(QNAD::getAdHeight(), 0);
    EXPECT_EQ(QNApplication::getDeviceID(), "");
}

}  // namespace
