/*
 * Plays the bonus chest through its videos and checks which prize it reports, then the nurse's box
 * through shaking, opening and leaving. The fixture is itself the chest's delegate, so prizes
 * arrive in its list while the balance is read separately. What the videos do is set before a
 * chest opens, as that decides its course.
 */
#include "Common/Rewards/BoxLayer.h"
#include "Common/Rewards/ChestBonusScene.h"
#include "Tests/Progress/RewardsFixture.h"
#include "Tests/Progress/RewardsPlay.h"

using namespace engine;
using namespace driver;
using namespace testing;

namespace {

// The list keeps every report in order, so one that is missing or made twice fails the comparison.
struct Chest : GameTest, ChestBonusSceneDelegate {
    void ChestBonusSceneComplete(int prize) override { prizes.push_back(prize); }

    void openWith(Videos videos) {
        setVideos(videos);
        ChestBonusScene::open(this);
        waitFor<ChestBonusScene>();
    }

    std::vector<int> prizes;
};

TEST_F(Chest, TwoFullVideosDoubleThePrize) {
    launchAtStage();
    openWith(Videos::Finish);
    for (const char* button : {"chestWatch", "chestDouble", "chestClaim"}) {
        waitUntilSettled(button);
        screenshot(button);
        tap(button);
    }
    waitFor<CommonUILayer>();
    EXPECT_EQ(balance(), 80);
    EXPECT_THAT(prizes, ElementsAre(60));
}

TEST_F(Chest, SkippedVideosAndNoneGiveTheSmallPrize) {
    launchAtStage();
    for (const Videos videos : {Videos::Skip, Videos::None}) {
        openWith(videos);
        play::claimChest(videos != Videos::None);
    }
    EXPECT_THAT(prizes, ElementsAre(10, 5));
    EXPECT_EQ(balance(), 30);
}

TEST_F(Chest, ClosingReportsOnlyOnceAVideoWasAskedFor) {
    launchAtStage();
    openWith(Videos::Finish);
    tap("chestClose");
    waitFor<CommonUILayer>();
    EXPECT_THAT(prizes, IsEmpty());

    openWith(Videos::Finish);
    waitFor("chestWatch");
    // The videos are taken away only once the watch button shows. The tap then asks for a video
    // that cannot come, and closing reports a prize of 0, where the chest closed unasked reported
    // nothing.
    setVideos(Videos::None);
    tap("chestWatch");
    tap("chestClose");
    EXPECT_THAT(prizes, ElementsAre(0));
}

TEST_F(Chest, TheNursesBoxShakesAndOpens) {
    NurseBoxLayer* box = launchAtStage().addChild(NurseBoxLayer::create());
    box->show(false);
    waitUntil([] { return audio::timesPlayed("sound/chestShaking.mp3") > 0; }, "the box to shake");
    screenshot("box-closed");
    EXPECT_TRUE(isOnScreen("Play Minigame"));
    EXPECT_EQ(audio::timesPlayed("sound/chestShaking.mp3"), 1);
    EXPECT_EQ(timesLogged("appearTrackEntry:"), 1);

    // The test wires the box's buttons itself. The callbacks hold a bare pointer, which is good
    // only while the stage holds the layer: after the last tap the box is gone and must not be
    // used.
    box->getOpenBoxButton()->setOnClick([box] { box->show(true); });
    tap(box->getOpenBoxButton());
    waitFor("secenButton");
    waitUntilSettled("dialogue");
    screenshot("box-open");
    box->getNextButton()->setOnClick([box] { box->hide(true); });
    tap(box->getNextButton());
    EXPECT_FALSE(find<BoxLayer>());
}

}  // namespace
