#include "Common/Scenes/HandBookScene.h"
#include "MiniGames/MiniGameMainPage.h"
#include "Progress/GameDayService.h"
#include "Tests/Progress/RewardsPlay.h"
#include "Tests/Town/TownTest.h"
#include "Town/Clinic/HospitalClinicScene.h"
#include "Town/Map/ClockLayer.h"
#include "Town/Map/MapNightScene.h"
#include "Town/Map/MapScene.h"
#include "Town/Preview/AnimationIntroductionScene.h"
#include "Town/Preview/PreviewScene.h"
#include "Town/Title/StartScene.h"

using namespace driver;
using namespace engine;

TEST_F(TownTest, TheOpeningLeadsToTheFirstMap) {
    launchGame();
    wait(1.2f);
    tap("ButtonStart");
    waitFor<PreviewScene>();
    wait(7);
    screenshot("opening");

    waitFor<MapScene>();
    wait(1.2f);
    play::declineDailyBonus();
    wait(1);
    screenshot("calendar");
    EXPECT_EQ(node<Label>("weekNum").text(), "1");
    EXPECT_FALSE(shownGuide());

    tap("closeCalendar");
    EXPECT_TRUE(fingerIsOn("hospital"));
    wait(1.5f);
    screenshot("map-first-day");
    EXPECT_FALSE(isOnScreen("closeCalendar"));
    for (const char* place : {"home", "shop", "park", "studio"}) EXPECT_FALSE(node<Button>(place).isEnabled()) << place;

    followGuide();
    waitFor<HospitalClinicScene>();
}

struct Visit {
    const char* button;
    GameDataService::SCENE place;
    /// What `kelbra --scene` calls the scene that opens.
    const char* scene;
};

class VisitTest : public TownTest, public testing::WithParamInterface<Visit> {};

TEST_P(VisitTest, ThePlaceIsWalkedToAndOpensAfterItsPreview) {
    const Visit visit = GetParam();
    progress().setCurrentDay(2);
    storeDuePlace(visit.place);
    bool walked = false;
    setFrameObserver([&] { walked |= find<MapPlayerNode>() && find<MapPlayerNode>()->isWalking(); });
    launchIntoTown();
    play::settleOnMap(play::Calendar::kComes);
    setFrameObserver({});
    EXPECT_EQ(walked, visit.place != kMorningHome);
    EXPECT_EQ(progress().getCurrentPlace(), visit.place);
    EXPECT_TRUE(fingerIsOn(visit.button));

    followGuide();
    waitFor<AnimationIntroductionScene>();
    waitFor("playButton");
    wait(1.4f);
    screenshot(std::string("preview-") + visit.scene);
    tap("playButton");
    waitUntil([&] { return nameOf(typeid(*director().runningScene()->children().front())) == visit.scene; },
              visit.scene);
    EXPECT_EQ(progress().getEnterPlace(), visit.place);
}

INSTANTIATE_TEST_SUITE_P(Town, VisitTest,
                         testing::Values(Visit{"home", GameDataService::kMorningHome, "WakeUpScene"},
                                         Visit{"shop", GameDataService::kShop, "ShopScene"},
                                         Visit{"park", GameDataService::kPark, "ParkScene"},
                                         Visit{"studio", GameDataService::kPhotoStudio, "PhotoScene"},
                                         Visit{"home", GameDataService::kEveningHome, "HomeScene"}),
                         [](const auto& row) { return row.param.scene; });

TEST_F(TownTest, TheMorningWalkPassesEveryPlaceAndTakesNoTaps) {
    progress().setCurrentDay(2);
    storeDuePlace(kHospital);
    launchGameAt(MapScene::scene);
    std::vector<int> passed;
    setFrameObserver([&] {
        for (const Ref<Node>& stop : node("path").children()) {
            const bool isThere = stop->tag() > 0 && stop->position().distanceTo(node("player").position()) < 2;
            if (isThere && (passed.empty() || passed.back() != stop->tag())) passed.push_back(stop->tag());
        }
    });
    play::declineDailyBonus();
    tap(anyNodeAt(centerOf(node("hospital"))));  // The walk takes no taps.
    screenshot("map-walk");
    EXPECT_TRUE(fingerIsOn("hospital"));
    setFrameObserver({});
    EXPECT_THAT(passed, testing::ElementsAre(kPhotoStudio, kPark, kShop, kHospital));
    EXPECT_FALSE(node("player").children().front()->isVisible());
}

TEST_F(TownTest, TheHandBookAndAPreviewLeadBackToTheMap) {
    storeDuePlace(kEveningHome);
    launchIntoTown();
    play::settleOnMap(play::Calendar::kComes);
    wait(1.5f);
    screenshot("map-evening");
    tap("handBookButton");
    waitFor<HandBookScene>();
    wait(1);
    tap("closeButton");
    play::settleOnMap(play::Calendar::kNone);

    tap("park");
    waitFor<AnimationIntroductionScene>();
    waitFor("closeButton");
    wait(1);
    tap("closeButton");
    play::settleOnMap(play::Calendar::kNone);
    tap("backButton");
    waitFor<StartScene>();
}

TEST_F(TownTest, TheNightFadesIntoTheNextDaysCalendar) {
    progress().setCurrentDay(6);
    storeDuePlace(kMorningHome);
    launchGameAt(MapNightScene::scene);
    screenshot("night-sky");
    wait(1.9f);
    screenshot("night-town");
    EXPECT_GT(node("bg").worldBoundingBox().minY(), -40) << "the pan ends on the home";
    waitFor<MapScene>();
    play::declineDailyBonus();
    wait(2.5f);
    screenshot("calendar-holiday");
    Node* today = node("today").parent();
    EXPECT_EQ(today->childByTag<Label>(3)->text(), "6");
    EXPECT_FALSE(today->childByTag(1)->isVisible()) << "the turn takes the holiday's mark off";
    tap("closeCalendar");
    EXPECT_TRUE(fingerIsOn("home"));
}

TEST_F(TownTest, TheCalendarClosesAlsoWhenTheArcadeCutsItsSlideShort) {
    progress().setCurrentDay(2);
    storeDuePlace(kMorningHome);
    launchIntoTown();
    waitFor<MapScene>();
    play::declineDailyBonus();
    waitUntil([] { return isOnScreen("closeCalendar"); });
    wait(1);
    tap("closeCalendar");
    wait(0.6f);
    tap("arcadeButton");
    waitFor<MiniGameMainPage>();
    wait(1);
    tap("close");
    waitFor<MapScene>();
    wait(1);
    EXPECT_FALSE(isOnScreen("closeCalendar"));
    EXPECT_TRUE(fingerIsOn("home"));
}

TEST_F(TownTest, TheClockShowsTimePassingAndLeaves) {
    launchGame();
    const Ref<ClockLayer> clock = kb::loadLayout<ClockLayer>(ClockLayer::kLayout);
    director().runningScene()->addChild(clock);
    clock->setTimePass(1);
    wait(1.1f);
    screenshot("clock");
    EXPECT_NEAR(node("hand").rotation(), 90, 0.1f) << "a quarter of the forenoon";

    clock->setTimePass(4);
    wait(2.6f);
    EXPECT_EQ(GameDayService::getInstance()->getCurrentTimeType(), GameDayService::kAfternoon);
    EXPECT_THAT(node<Sprite>("timeOfDay").file(), testing::EndsWith("ui_timebg_3.png"));
    waitUntil([&] { return !clock->parent(); }, "the clock to leave", 3);
}
