// Whole days and the whole story from a fresh profile, in which nothing may be logged as missing or odd.
#include "Hospital/Pharmacy/ToolUnlockLayer.h"
#include "Progress/Rewards/GiftBoxLayer.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Journey/DayPlay.h"
#include "Tests/Journey/Onlooker.h"
#include "Tests/Journey/Outcome.h"
#include "Tests/MiniGames/ArcadePlay.h"
#include "Tests/Story/StoryPlay.h"
#include "Tests/Town/TownPlay.h"
#include "Town/Title/StartScene.h"

using namespace driver;
using namespace engine;

namespace {

// Watches a run from before the launch. The onlooker's counts are totals since then, so a check
// after the second day includes the first.
class Days : public GameTest {
protected:
    Days() { forbidWarnings(); }

    int visitsTo(const std::string& scene) const { return std::ranges::count(onlooker_.route(), scene); }

    /// Other scenes may lie between them.
    void expectRouteThrough(const std::vector<std::string>& scenes) const {
        const std::vector<std::string>& route = onlooker_.route();
        auto next = route.begin();
        for (const std::string& scene : scenes) {
            // The search goes on just behind the last match, so a name listed twice needs two
            // visits.
            next = std::find(next, route.end(), scene);
            ASSERT_NE(next++, route.end()) << scene << " is not in its place in " << testing::PrintToString(route);
        }
    }

    Onlooker onlooker_;
};

bool isGiftBoxOpen() {
    return isOnScreen(find<GiftBoxLayer>());
}

bool areGoodsHidden() {
    return find<ToolUnlockLayer>() && find<ToolUnlockLayer>()->isOpen();
}

TEST_F(Days, TwoArePlayedByTouchAlone) {
    onlooker_.lookOutFor("gift box", isGiftBoxOpen);
    onlooker_.lookOutFor("hidden goods", areGoodsHidden);
    onlooker_.lookOutFor("target game", play::arcadeGame);
    launchGame();
    play::enterTown();
    play::finishDay(play::Calendar::kComes);
    expectRouteThrough({"StartScene", "PreviewScene", "MapScene", "NurseDressupScene", "PreCureWomanScene",
                        "PreCureManScene", "PreCureOldWomanScene", "PreCureOldManScene", "DrugStoreScene",
                        "MakeupScene", "DressUpScene", "ParkourScene", "ColorinFillScene", "PictorDraw::DrawScene",
                        "PhotoScene", "SpaScene", "MapNightScene"});
    // One for each of the four patients, as curePatient ends in a foot test.
    EXPECT_EQ(visitsTo("FootTestScene"), 4);
    EXPECT_EQ(onlooker_.timesSeen("gift box"), 4) << "one at each gate";
    // One lies between the shop's two activities and two between the park's three.
    EXPECT_EQ(onlooker_.timesSeen("target game"), 3);
    EXPECT_EQ(onlooker_.timesSeen("hidden goods"), 0);
    expectFirstDayDone();
    EXPECT_EQ(balance(), 20);

    play::finishDay(play::Calendar::kComes);
    // The search starts from the beginning of the route again: the first MapNightScene belongs to
    // day one, and the last must come after the second day's photo.
    expectRouteThrough({"MapNightScene", "WakeUpScene", "DrugStoreScene", "PhotoScene", "MapNightScene"});
    EXPECT_EQ(onlooker_.timesSeen("hidden goods"), 1);
    EXPECT_EQ(onlooker_.timesSeen("target game"), 6);
    expectMorningOfDay(3);
    EXPECT_THAT(lockedHandBookEntries(), testing::IsEmpty());
    play::settleOnMap(play::Calendar::kComes);
    // Scenes that were played must not stay on the director's stack.
    EXPECT_EQ(director().sceneCount(), 1);
}

class InLanguage : public Days, public testing::WithParamInterface<const char*> {
protected:
    // Runs after the base constructors and before the test launches the game, so the launch
    // already meets the language.
    InLanguage() { platform::setLanguage(platform::languageOf(GetParam())); }
};

TEST_P(InLanguage, TwoDaysWithVideosLackNothing) {
    setVideos(Videos::Finish);
    launchGame();
    play::enterTown();
    play::finishDay(play::Calendar::kComes);
    expectFirstDayDone();
    // The gates are counted by their chest scene here, where the touch-only run counts gift boxes.
    EXPECT_EQ(visitsTo("ChestBonusScene"), 4) << "one at each gate";
    play::finishDay(play::Calendar::kComes);
    expectMorningOfDay(3);
}

TEST_P(InLanguage, TheStoryLacksNothing) {
    launchGame();
    play::playStory(kb::Role::Boy);
    waitFor<StartScene>();
    expectStoryDone();
    tap("ButtonMission");
    // Five swipes, from 150 on one side of the centre to 130 on the other, push the list along, so
    // that warnings raised by its later entries count as well.
    for (int stroke = 0; stroke < 5; ++stroke)
        swipe(anyChildOf(pointOn(find<ScrollView>(), windowSize().center() - Vec2(0, 150))), {0, 280});
    waitUntil([] { return !find<ScrollView>()->isScrolling(); }, "the list to rest");
}

// The language becomes the end of the test's name, as in Every/InLanguage.TheStoryLacksNothing/en.
INSTANTIATE_TEST_SUITE_P(Every, InLanguage, testing::Values("en", "zh", "ja"),
                         [](const auto& test) { return test.param; });

}  // namespace
