/*
 * Checks the drawing of recipes, then plays the medicine and the juice with refused moves, early
 * moves and those that the guide shows. Timing carries much of it: when the finger appears, how
 * long things pour, and how soon the scene pops. The patient index in the progress data selects
 * the medicine's layout and is set before the scene opens. The medicine ends in a report to the
 * fixture, the juice in a static flag of WakeUpScene.
 */
#include "GamePlay/Mixing/JuiceMakerGameScene.h"
#include "GamePlay/Mixing/MakeMedicineScene.h"
#include "Progress/GameDataService.h"
#include "Tests/GamePlay/MiniSceneFixture.h"
#include "Town/WakeUp/WakeUpScene.h"

using namespace driver;
using namespace engine;
using namespace play;

namespace {

using Mixing = MiniSceneFixture;

// Returns the first child, by tag from 1 up, that the recipe does not want. With tags 1, 2 and 4
// wanted it is 3; as three are wanted, the search ends at 4 at the latest. The shelf's tags must
// run from 1 without a gap.
Node* unwanted(Node& shelf, const std::vector<Node*>& wanted) {
    int tag = 1;
    while (std::ranges::count(wanted, shelf.childByTag(tag))) ++tag;
    return shelf.childByTag(tag);
}

// Whether a refused try must be followed by the guide finger at once, or may leave it hidden, as
// while the recipe is still being read.
enum class Finger { MayWait, ComesAtOnce };

// Refused means that the thing returns to where it stood before the drag, to within 0.1.
void expectRefused(Node* thing, const Target& goal, Finger finger = Finger::MayWait) {
    const Vec2 home = thing->position();
    drag(thing, goal);
    if (finger == Finger::ComesAtOnce) {
        step(2);  // The guide's countdown falls every 0.02 s.
        EXPECT_TRUE(shownGuide()) << "at the first tick after a countdown that ran out";
    }
    waitUntilStill(thing);
    EXPECT_LT(thing->position().distanceTo(home), 0.1f);
}

TEST_F(Mixing, ARecipeHasThreeDifferentIngredientsAndAnyCanComeUp) {
    // The juice's five fruits and the medicine's eight ingredients.
    for (const int choices : {5, 8}) {
        std::set<int> seen;
        // Enough rounds for every number to turn up: with eight choices an even draw leaves a
        // given one out with a chance of 5/8, and 80 times in a row practically never.
        for (int round = 0; round < 80; ++round, step()) {  // A frame apart, as the draw is seeded by the clock.
            Recipe recipe;
            recipe.draw(choices);
            const std::set<int> drawn{recipe[0], recipe[1], recipe[2]};
            EXPECT_EQ(drawn.size(), 3u);
            seen.insert(drawn.begin(), drawn.end());
        }
        // As many different numbers as choices, with 1 the lowest and `choices` the highest, can
        // only be the full range without gaps.
        EXPECT_EQ(seen.size(), static_cast<size_t>(choices));
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), choices);
    }
}

// The parameter is the patient index, so each test below runs once per medicine.
class Medicine : public Mixing, public testing::WithParamInterface<int> {};

TEST_P(Medicine, IsMixedStirredAndPouredAsTheGuideShows) {
    const auto shot = [](const char* name) { screenshot(format("medicine%d-%s", GetParam(), name)); };
    progress().patientIndex = GetParam();
    open<MakeMedicineScene>();
    const double opened = Clock::now();
    const std::vector<Node*> wanted = wantedIngredients();
    expectRefused(unwanted(node("board"), wanted), "endBox");
    EXPECT_EQ(node("addFruit").childCount(), 0);
    // On a slow run the try would fall too late to show anything about the reading time, so the
    // test stops here instead of passing by luck.
    ASSERT_LT(Clock::now() - opened, 1.5) << "a try while the recipe is read";
    // Waits for the rest of 3.3 s since opening: if 1.2 s have gone by, another 2.1 s.
    wait(static_cast<float>(3.3 - (Clock::now() - opened)));  // Just past the time that reading the recipe takes.
    EXPECT_FALSE(shownGuide()) << "the recipe is read first, also after a try";
    waitForGuide();
    shot("1-start");

    // The recipe's third goes in first, so the order is free, and the guide must then lead to the
    // two that are still missing.
    drag(wanted[2], "endBox");
    wait(0.7f);  // It pours in.
    shot("2-adding");
    followGuide();
    followGuide();
    waitForGuide();
    EXPECT_EQ(node("addFruit").childCount(), 3);
    shot("3-stick");
    followGuide();
    wait(1);  // The stick stirs.
    shot("4-stirring");

    waitForGuide();
    shot("5-lift");
    // The place to which a lift that is too low must return. It lies at or below -150, and the
    // lift that pours ends above that.
    const Vec2 rest = node("bottle").position();
    EXPECT_LE(rest.y, -150);
    swipe("pztj_ys_1_22", {0, 40});
    waitUntilStill("bottle");
    EXPECT_LT(node("bottle").position().distanceTo(rest), 0.1f) << "too low to pour";
    swipe("pztj_ys_1_22", {0, 40});
    wait(0.15f);  // Caught on its way down.
    // A touch during the glide stops the bottle in mid-air, and that point becomes the place it
    // returns to on release.
    press("pztj_ys_1_22");
    const Vec2 caught = node("bottle").position();
    EXPECT_GT(caught.distanceTo(rest), 1);
    release();
    waitUntilStill("bottle");
    EXPECT_LT(node("bottle").position().distanceTo(caught), 0.1f) << "back to where the touch began";
    swipe("pztj_ys_1_22", {0, -40});
    waitUntilStill("bottle");
    drag("pztj_ys_1_22", centerOf(node("dropNode")));  // Where the finger showed, which no longer shows.
    const Vec2 lifted = node("bottle").position();
    EXPECT_GT(lifted.y, -150);
    wait(0.8f);  // It pours.
    shot("6-pouring");
    EXPECT_EQ(node("bottle").position(), lifted) << "it pours where it was lifted to";
    secondsUntilPlayed("level_completed");
    wait(0.4f);  // The stars spread out.
    shot("7-done");
    // The stars and the sound come first; the report follows later.
    EXPECT_EQ(reports_, 0);
    expectBackAtOpener(1);
}

TEST_P(Medicine, TakesWhatIsDroppedAnywhereInTheOpenJar) {
    progress().patientIndex = GetParam();
    open<MakeMedicineScene>();
    const std::vector<Node*> wanted = wantedIngredients();
    const Rect jar = node("pztj_ys_1_22").worldBoundingBox();
    // Turns fractions of the jar's box into a world point. For a box at (50, 30) of 100 by 200,
    // 0.2 across and 0.5 up give (70, 130).
    const auto inJar = [&jar](float across, float up) {
        return jar.origin + Vec2(jar.size.width * across, jar.size.height * up);
    };
    const Vec2 places[] = {inJar(0.5f, 0.25f), inJar(0.2f, 0.5f), inJar(0.8f, 0.95f)};
    for (int i = 0; i < 3; ++i) {
        drag(wanted[i], places[i]);
        // The next ingredient waits until this one is in, so a place that refuses its drop is the
        // one that fails.
        waitUntil([&] { return node("addFruit").childCount() == i + 1; }, "the ingredient to go in");
    }
}

INSTANTIATE_TEST_SUITE_P(Patients, Medicine, testing::Values(1, 2));

TEST_F(Mixing, AnyOtherPatientGetsTheFirstMedicine) {
    // Neither of the two patients above, so the scene has to fall back to a default layout.
    progress().patientIndex = 3;
    open<MakeMedicineScene>();
    EXPECT_EQ(find<MakeMedicineScene>()->layoutFile(), "Ccs/GamePlay/MakeMedicineScene.csb");
    playMedicine();
    expectBackAtOpener(1);
}

TEST_F(Mixing, JuiceIsMadeAsTheGuideShows) {
    open<JuiceMakerGameScene>();
    const std::vector<Node*> wanted = wantedFruits();
    waitForGuide();
    screenshot("juice-1-start");
    expectRefused(unwanted(*find<JuiceMakerGameScene>(), wanted), "gz_zzj_4_2", Finger::ComesAtOnce);
    tap("switch");
    // Without fruit and lid the switch does nothing.
    EXPECT_EQ(plays("Juicer"), 0);

    for (int fruit = 0; fruit < 3; ++fruit) followGuide();
    waitForGuide();
    // One throw for each accepted fruit; the refused one made no sound.
    EXPECT_EQ(plays("throwFruit"), 3);
    screenshot("juice-2-lid");
    expectRefused(&node("cover"), "plate3", Finger::ComesAtOnce);
    // The finger shown again keeps the points that it was made with: it sets off from the lid's place, not from
    // where the lid was let go.
    EXPECT_LT(waitForGuide().from.distanceTo(node("cover").worldPosition()), 1);
    followGuide();

    EXPECT_TRUE(waitForGuide().isTap());
    screenshot("juice-3-switch");
    press("switch");
    EXPECT_EQ(plays("Juicer"), 1) << "the switch acts at its first touch";
    EXPECT_TRUE(shownGuide()) << "the finger waits for the click";
    release();
    wait(1);  // The juicer turns.
    screenshot("juice-4-juicing");

    waitForJugGuide();
    screenshot("juice-5-lift");
    // Too low to pour, so the guide's full lift must still work afterwards.
    swipe("zorder1", {0, 30});
    followGuide();
    const Vec2 lifted = node("upNode").position();
    wait(0.7f);  // It pours.
    screenshot("juice-6-pouring");
    // Compared exactly: the jug must not drift or glide back while it pours.
    EXPECT_EQ(node("upNode").position(), lifted) << "it pours where it was lifted to";
    EXPECT_FALSE(WakeUpScene::m_bJuiceComplete);
    waitUntil([] { return WakeUpScene::m_bJuiceComplete; });
    wait(0.4f);  // The stars spread out.
    screenshot("juice-7-done");
    // With the 0.4 s above, the scene pops about 1 s after the flag is set.
    EXPECT_NEAR(secondsUntilPop(), 0.6f, kSlack);
    expectBackAtOpener(0);
}

TEST_F(Mixing, JuiceThatWasLeftCanBeMadeAgain) {
    // The flag is static and outlives scenes, so an earlier game may have left it true.
    WakeUpScene::m_bJuiceComplete = false;
    open<JuiceMakerGameScene>();
    drag(wantedFruits()[1], "gz_zzj_4_2");
    leaveMiniScene();
    EXPECT_FALSE(WakeUpScene::m_bJuiceComplete);
    open<JuiceMakerGameScene>();
    // Reads the wanted fruits again and adds all three, so the fruit from the abandoned try must
    // not count.
    playJuiceMaker();
    EXPECT_TRUE(WakeUpScene::m_bJuiceComplete);
}

}  // namespace
