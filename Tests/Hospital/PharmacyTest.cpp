/*
 * Plays the pharmacy on a first visit, and on a second one where the goods handed out before are
 * locked and can be won back with diamonds, a video or the gift box. The fixture stores the
 * hospital's progress before a scene opens. Most checks compare sets of goods numbers gathered
 * from separate places: what the customers ask for, what is gone from the shelves, and what the
 * progress holds as locked. That shows whether the screen and the stored state agree.
 */
#include <set>

#include "Common/Layers/DiamondAlertNode.h"
#include "Common/Scenes/HandBookScene.h"
#include "Hospital/Dressing/NurseDressupScene.h"
#include "Hospital/Pharmacy/DrugStoreScene.h"
#include "Progress/GameDataService.h"
#include "Progress/GameDiamondService.h"
#include "Progress/Rewards/GiftBoxLayer.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "RestPlace/Girl/GirlSlots.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Driver/Guide.h"
#include "Tests/Hospital/ClinicPlay.h"
#include "Tests/Progress/RewardsPlay.h"
#include "Town/Map/MapScene.h"
#include "Town/WorkPlace/WorkPlaceMapScene.h"

using namespace driver;
using namespace engine;
using play::goodsAskedIn;
using play::goodsName;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Goods = std::set<int>;

class PharmacyTest : public GameTest {
protected:
    // Runs before a test opens its scene, so that the level stands at 5 and finishing the pharmacy
    // takes it to 6.
    PharmacyTest() {
        progress().setMainLevel(GameDataService::kHospital);
        progress().setSubLevel(GameDataService::kHospital, 5);
    }

    // Changes the scene within the running game, so that what an earlier scene stored, such as
    // locked goods or a chosen uniform, is carried into the visit.
    static void visit() {
        director().replaceScene(DrugStoreScene::scene());
        waitFor<DrugStoreScene>();
        waitUntilStill(find<GirlCharactor>());  // The nurse walks in.
    }

    /// Serves a first visit and begins the second. Gives what was handed out.
    static Goods visitAgain() {
        launchGameAt(DrugStoreScene::scene);
        // Read before serving. What is asked for is what gets handed out, so this set later stands
        // for the goods that must be locked.
        const Goods served = asked();
        play::servePharmacy();
        play::declineDailyBonus();  // The map that the pharmacy leads back to opens with it.
        visit();
        return served;
    }

    static Goods asked() {
        Goods goods;
        for (int slot = 0; slot < 8; ++slot) goods.insert(goodsAskedIn(slot));
        return goods;
    }

    // Tries the goods numbers 1 to 19, and gives those for which the condition holds.
    static Goods goodsWhere(const std::function<bool(int)>& holds) {
        Goods found;
        for (int goods = 1; goods <= 19; ++goods) {
            if (holds(goods)) found.insert(goods);
        }
        return found;
    }

    static Goods missing() {
        return goodsWhere([](int goods) { return !isOnScreen(goodsName(goods)); });
    }

    static Goods storedAsLocked() {
        // Goods 19 is passed over: orders are expected within 1 to 18, so it is not among those
        // handed out.
        return goodsWhere([](int goods) { return goods < 19 && !progress().isToolUnlock(goods); });
    }

    // Waits for full shelves and a closed offer together, checks that the stored lock has gone
    // too, and then serves everyone, which shows that the visit can be played to its end.
    static void expectRestocked() {
        waitUntil([] { return missing().empty() && !isOnScreen("unlockPanel"); },
                  "the goods to be back on the shelves and the offer to close");
        EXPECT_THAT(storedAsLocked(), IsEmpty());
        EXPECT_FALSE(isOnScreen("skipButton"));
        waitForGuide();
        play::servePharmacy();
    }

    static GameDiamondService& diamonds() { return *GameDiamondService::getInstance(); }
};

TEST_F(PharmacyTest, EachCustomerIsServedInOrderAndNextEndsTheWorkDay) {
    launchGameAt(DrugStoreScene::scene);
    const Goods orders = asked();
    // The set drops duplicates, so a size of 8 also means that no two slots ask for the same
    // goods.
    EXPECT_EQ(orders.size(), 8u);
    EXPECT_GE(*orders.begin(), 1);
    EXPECT_LE(*orders.rbegin(), 18);
    waitForGuide();
    screenshot("pharmacy");
    EXPECT_FALSE(isOnScreen("skipButton"));

    // Too early, asked by another customer, and asked by nobody.
    for (const int goods : {goodsAskedIn(3), goodsAskedIn(0), 19}) {
        // Goes first to a point in the board's own column, at half the window's height, so that
        // the goods reach the board straight along that column.
        carry(goodsName(goods), {centerOf(node("board_1")).x, windowSize().height / 2});
        moveTo("board_1");
        release();
        // Refused goods travel back; the shelves are read only once they are at rest.
        waitUntilStill(goodsName(goods));
        EXPECT_THAT(missing(), IsEmpty());
    }

    // The first customer asks for slots 0 to 2, so three goods complete that order and bring the
    // first tick. Slot 3 belongs to the second customer, which is why it came too early above.
    for (int served = 0; served < 3; ++served) followGuide();
    waitUntilSettled("tick_0");
    EXPECT_EQ(missing(), Goods({goodsAskedIn(0), goodsAskedIn(1), goodsAskedIn(2)}));
    EXPECT_TRUE(isOnScreen("tick_0"));
    EXPECT_FALSE(isOnScreen("tick_1"));
    screenshot("pharmacy-serving");
    play::serveCustomers();
    waitUntilSettled("Button_next");
    screenshot("pharmacy-done");

    play::leaveByNext();
    waitFor<MapScene>();
    EXPECT_EQ(settings().getInt("1SubLevel"), 6);
    EXPECT_EQ(settings().getInt("CurrentMainLevel"), 2);
    EXPECT_TRUE(settings().getBool("PharmacyAllTool"));
    EXPECT_TRUE(settings().getBool("7HandBookNodeUnlock"));
    // The eight goods handed out are now locked for the next visit, and no others.
    EXPECT_EQ(storedAsLocked(), orders);
}

TEST_F(PharmacyTest, NextReportsThenSoundsThenRaisesTheHospital) {
    launchGameAt(DrugStoreScene::scene);
    const auto order = play::hearNextsOrder();
    play::serveCustomers();
    waitFor("Button_next");
    // Taken with the button up, so that the next touch sound is the button's: the report comes at
    // this count with the level still 5, the level-up one sound later.
    const int touches = audio::timesPlayed("sound/touch.mp3");
    play::leaveByNext();
    EXPECT_EQ(order->touchSoundsAtReport, touches);
    EXPECT_EQ(order->hospitalLevelAtReport, 5);
    EXPECT_EQ(order->touchSoundsAtLevelUp, touches + 1);
    EXPECT_EQ(settings().getInt("1SubLevel"), 6);
}

TEST_F(PharmacyTest, FromTheHandbookItStillRaisesProgress) {
    progress().setEnterFromHandBook(true);
    launchGameAt(DrugStoreScene::scene);
    play::servePharmacy();
    waitFor<HandBookScene>();
    // Unlike the foot test, the pharmacy raises the level from the handbook too; only the
    // handbook's entry stays shut.
    EXPECT_EQ(settings().getInt("1SubLevel"), 6);
    EXPECT_EQ(settings().getInt("CurrentMainLevel"), 2);
    EXPECT_FALSE(settings().getBool("7HandBookNodeUnlock"));
}

TEST_F(PharmacyTest, TheNurseWearsWhatWasChosen) {
    launchGameAt(NurseDressupScene::scene);
    play::dressNurse(4, 2);
    visit();
    screenshot("pharmacy-uniform");
    std::string worn;
    // A slot may show no picture, and is then skipped. The file names are joined into one text, so
    // that the check does not depend on which slot holds the shirt or the cap.
    for (const girl::Slot& slot : girl::kSlots) {
        if (const Texture* picture = find<GirlCharactor>()->skeleton().slotTexture(slot.name)) worn += picture->file();
    }
    EXPECT_THAT(worn, testing::AllOf(HasSubstr("shirt/nurse4.png"), HasSubstr("hat/cap2.png")));
}

TEST_F(PharmacyTest, TwentyDiamondsRestockAndNineteenDoNot) {
    diamonds().setDiamondCount(19);
    const Goods served = visitAgain();
    EXPECT_EQ(missing(), served);
    EXPECT_FALSE(isOnScreen("unlockByVideo"));
    screenshot("pharmacy-locked");
    // With 19 the price of 20 is one short: the tap must bring the alert, take nothing and leave
    // the same goods locked.
    tap("unlockByDiamonds");
    Node* closeAlert = waitFor<DiamondAlertNode>().findByName("overButton");
    waitUntilSettled(closeAlert);
    EXPECT_EQ(diamonds().getDiamondCount(), 19);
    EXPECT_EQ(storedAsLocked(), served);

    tap(closeAlert);
    // The alert's mask hides the shelves; once it has gone they are as empty as before.
    waitUntil([] { return !find<DiamondAlertNode>(); }, "the alert to close");
    EXPECT_EQ(missing(), served);
    diamonds().setDiamondCount(20);
    tap("unlockByDiamonds");
    // Holding exactly the price is enough, and all of it is taken.
    EXPECT_EQ(diamonds().getDiamondCount(), 0);
    expectRestocked();
}

TEST_F(PharmacyTest, AVideoRestocksOnceOneIsReady) {
    visitAgain();
    // The offer is already open without a video button, so the button has to appear on the open
    // panel.
    setVideos(Videos::Finish);
    waitFor("unlockByVideo");
    screenshot("pharmacy-video");
    tap("unlockByVideo");
    expectRestocked();
}

TEST_F(PharmacyTest, TheGiftBoxRestocks) {
    visitAgain();
    tap("unlockByGift");
    waitUntil([] { return waitFor<GiftBoxLayer>().isWaitingForTap(); }, "the boxes to stop");
    screenshot("pharmacy-gift");
    play::winGiftBox();
    expectRestocked();
    // The gift box costs no diamonds: the count, which this test does not set, must read 20 at the
    // end.
    EXPECT_EQ(diamonds().getDiamondCount(), 20);
}

TEST_F(PharmacyTest, FewerThanEightLockedGoodsAreRevealedToo) {
    progress().setAllToolLock(true);
    // Locks goods 0, 4 and 18. Number 0 lies outside the 1 to 19 that missing looks at, so only 4
    // and 18 are expected to be gone.
    for (int goods = 0; goods < 19; ++goods) progress().setToolUnlock(goods, goods != 0 && goods != 4 && goods != 18);
    launchGameAt(DrugStoreScene::scene);
    EXPECT_EQ(missing(), Goods({4, 18}));
    tap("unlockByDiamonds");
    expectRestocked();
}

TEST_F(PharmacyTest, TheFingerComesUnderTheOfferAndIsStillThereWhenItCloses) {
    visitAgain();
    waitForGuide();
    EXPECT_TRUE(isOnScreen("unlockPanel"));
    screenshot("pharmacy-locked-finger");
    tap("unlockByDiamonds");
    waitUntil([] { return !isOnScreen("unlockPanel"); }, "the offer to close");
    // Asked at once, without a wait: the finger must have stayed all along, not come back after
    // the offer closed.
    EXPECT_TRUE(shownGuide());
}

TEST_F(PharmacyTest, SkipHidesTheGuideAndKeepsTheLock) {
    const Goods served = visitAgain();
    waitForGuide();
    tap("skipButton");
    EXPECT_FALSE(shownGuide());
    EXPECT_TRUE(isOnScreen("people_0")) << "the customers wait behind the display";
    screenshot("pharmacy-skipped");
    play::leaveByNext();
    // Skipping neither wins the goods back nor locks new ones: the set is still that of the first
    // visit.
    EXPECT_EQ(storedAsLocked(), served);
}

TEST_F(PharmacyTest, BackAnswersOverThePopUp) {
    visitAgain();
    // The offer of the second visit has not been answered, so back and quit have to take their
    // taps above it.
    tap("backButton");
    tap("quitButton");
    waitFor<WorkPlaceMapScene>();
}

}  // namespace
