/*
 * Follows the player across the town map: the opening film, the calendar, the walk to the place
 * that is due, its preview, and the night that leads into the next day. Tests store the day and
 * the due place before launching, let the calendar and the walk run their course, and then look
 * for the guiding finger on the right button. Frame observers record what happens during a walk,
 * because it may be over by the time a helper returns. The clock layer is tested apart from the
 * map, on the launched game's first scene.
 */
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
    tap("ButtonStart");
    waitFor<PreviewScene>();
    wait(7);  // The film has come to its last place, the home.
    screenshot("opening");

    waitFor<MapScene>();
    play::declineDailyBonus();
    wait(1);  // Today's page turns over, and then pulses on.
    screenshot("calendar");
    EXPECT_EQ(node<Label>("weekNum").text(), "1");
    EXPECT_FALSE(shownGuide());

    tap("closeCalendar");
    EXPECT_TRUE(fingerIsOn("hospital"));
    EXPECT_FALSE(isOnScreen("closeCalendar"));
    screenshot("map-first-day");
    // On the first day only the hospital can be visited; these buttons stay disabled.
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
    // Sampled on every frame and only ever set to true, so a walk that begins and ends inside
    // settleOnMap is still noticed.
    setFrameObserver([&] { walked |= find<MapPlayerNode>() && find<MapPlayerNode>()->isWalking(); });
    launchIntoTown();
    play::settleOnMap(play::Calendar::kComes);
    setFrameObserver({});
    // The morning starts at home, so that row alone has nowhere to walk. The evening row uses the
    // same button but does have a way to go.
    EXPECT_EQ(walked, visit.place != kMorningHome);
    EXPECT_EQ(progress().getCurrentPlace(), visit.place);
    EXPECT_TRUE(fingerIsOn(visit.button));

    followGuide();
    waitFor<AnimationIntroductionScene>();
    // It waits at a twentieth of its size before it pops up, as still as it will be once it has.
    waitUntil([] { return find("playButton") && find("playButton")->scale() == 1; }, "the play button to pop up");
    waitUntilSettled("closeButton");
    screenshot(std::string("preview-") + visit.scene);
    tap("playButton");
    // Recognises the opened scene by the runtime type of the running scene's first child, so one
    // test body serves all five destinations.
    waitUntil([&] { return nameOf(typeid(*director().runningScene()->children().front())) == visit.scene; },
              visit.scene);
    EXPECT_EQ(progress().getEnterPlace(), visit.place);
}

// The rows are named after the scene, as the button would not do: "home" occurs twice, and test
// names must be unique.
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
            // Stops without a positive tag are left out. A distance under 2 counts as being there,
            // since a frame need not fall exactly on the stop.
            const bool isThere = stop->tag() > 0 && stop->position().distanceTo(node("player").position()) < 2;
            // The figure may stay near a stop for several frames; only a change of stop adds an
            // entry, so the list gives the order of the route.
            if (isThere && (passed.empty() || passed.back() != stop->tag())) passed.push_back(stop->tag());
        }
    });
    play::declineDailyBonus();
    tap(anyNodeAt(centerOf(node("hospital"))));  // The walk takes no taps.
    screenshot("map-walk");
    // The finger on the hospital shows both that the walk has ended and that the tap made during
    // it opened nothing.
    EXPECT_TRUE(fingerIsOn("hospital"));
    setFrameObserver({});
    EXPECT_THAT(passed, testing::ElementsAre(kPhotoStudio, kPark, kShop, kHospital));
    EXPECT_FALSE(node("player").children().front()->isVisible());
}

// A walk cut short by quitting leaves the figure at the place before; the next walk sets off from there.
TEST_F(TownTest, TheFigureSetsOffFromWhereItStands) {
    progress().setCurrentDay(2);
    progress().setMainLevel(kPark);
    // The due place is the park but the stored figure is still at the hospital, which is the state
    // a walk leaves behind when it doesn't finish.
    progress().setCurrentPlace(kHospital);
    std::optional<Vec2> setOff;
    setFrameObserver([&] {
        const auto* figure = find<MapPlayerNode>();
        // Keeps only the first walking frame; later ones would give a point along the way. The
        // null check covers frames without a map figure.
        if (!setOff && figure && figure->isWalking()) setOff = figure->position();
    });
    launchIntoTown();
    play::settleOnMap(play::Calendar::kComes);
    setFrameObserver({});
    // Has to stop the test here, because the next line dereferences the optional.
    ASSERT_TRUE(setOff);
    // The first walking frame may already be slightly under way, so the start is compared with a
    // small tolerance.
    EXPECT_LT(setOff->distanceTo(node("path").childByTag(kHospital)->position()), 2);
    EXPECT_EQ(progress().getCurrentPlace(), kPark);
    EXPECT_TRUE(fingerIsOn("park"));
}

TEST_F(TownTest, TheHandBookAndAPreviewLeadBackToTheMap) {
    storeDuePlace(kEveningHome);
    launchIntoTown();
    play::settleOnMap(play::Calendar::kComes);
    screenshot("map-evening");
    tap("handBookButton");
    waitFor<HandBookScene>();
    tap("closeButton");
    // Coming back to the map on the same day shows no calendar, unlike the first arrival.
    play::settleOnMap(play::Calendar::kNone);

    tap("park");
    waitFor<AnimationIntroductionScene>();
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
    // The start of the scene change marks the end of the night, the last moment at which its pan
    // can be checked.
    waitUntil([] { return director().isChangingScene(); }, "the dawn");
    screenshot("night-town");
    EXPECT_GT(node("bg").worldBoundingBox().minY(), -40) << "the pan ends on the home";
    waitFor<MapScene>();
    play::declineDailyBonus();
    wait(2.5f);  // Today's page turns over, and then pulses on.
    screenshot("calendar-holiday");
    // The node named "today" is a child of the day's page; the number and the holiday mark are
    // found by tag on that page.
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
    tap("closeCalendar");
    // The tap on the arcade must fall into this gap. The calendar is gone from view but its
    // closing hasn't finished, and the return must not bring it back or lose the finger.
    wait(0.6f);  // The calendar has slid away, and waits a moment more before the map goes on.
    tap("arcadeButton");
    waitFor<MiniGameMainPage>();
    tap("close");
    waitFor<MapScene>();
    EXPECT_TRUE(fingerIsOn("home"));
    EXPECT_FALSE(isOnScreen("closeCalendar"));
}

TEST_F(TownTest, TheClockShowsTimePassingAndLeaves) {
    launchGame();
    // This reference keeps the clock alive after it leaves the scene, so its parent can still be
    // asked for at the end.
    const Ref<ClockLayer> clock = kb::loadLayout<ClockLayer>(ClockLayer::kLayout);
    director().runningScene()->addChild(clock);
    clock->setTimePass(1);
    wait(1.1f);  // The hand sweeps for a second.
    screenshot("clock");
    // One unit of time turns the hand by 90 degrees, so four units make a full turn.
    EXPECT_NEAR(node("hand").rotation(), 90, 0.1f) << "a quarter of the forenoon";

    clock->setTimePass(4);
    waitUntil([] { return node<Sprite>("timeOfDay").file().ends_with("ui_timebg_3.png"); }, "the afternoon's sign");
    EXPECT_EQ(GameDayService::getInstance()->getCurrentTimeType(), GameDayService::kAfternoon);
    waitUntil([&] { return !clock->parent(); }, "the clock to leave", 3);
}
