/*
 * Plays the hair salon in the four roles and checks its rules in detail: how many moves a tool
 * needs, what a cancelled or overlong drag does, and which spots may be treated. The fixture opens
 * the salon, finds parts of the current figure and counts moves. Tests about a late stage first
 * play through the earlier ones with the shared steps, as the salon offers its tools in a fixed
 * order. Two tests also watch every frame, because the scene is gone by the time the level has
 * ended.
 */
#include "Game/Scenes/HairScene/HairSalonScene.h"
#include "Game/UICommon/MissionLayer/MissionLayer.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Story/HairPlay.h"
#include "Tests/Story/LevelPlay.h"

using namespace driver;
using namespace engine;
using namespace play;
using kb::eSceneID;
using kb::HairSalonScene;
using kb::Role;
using enum HairSalonScene::Tool;

namespace {

// A step longer than any way across the window, so that the finger arrives in a single move and
// touches nothing in between.
constexpr float kOneMove = 1000;

class HairTest : public GameTest {
protected:
    void open(Role role) {
        launchGame();
        openLevel(eSceneID::HairSalon, role);
    }

    static Sprite& part(const std::string& name) { return node<Sprite>(salonFigure() + '/' + name); }

    /// Picks the tool up, and counts its moves over the hair until the condition holds.
    static int matchesUntil(int tool, const std::function<bool()>& condition) {
        press(waitForTool(tool));
        // The finger swings by one pixel about the middle, since a move has to go somewhere to be
        // one. The cap of 300 ends a count whose condition never comes true, and the result then
        // fails the comparison. The tool is still held afterwards, so the caller releases it.
        int matches = 0;
        while (!condition() && matches < 300) moveTo(centerOf(node("hairRect")) + Vec2(++matches % 2, 0), kOneMove);
        return matches;
    }

    /// One move to a point between two targets, where the tool overlaps both.
    static void dropOnBoth(int tool, const char* one, const char* other) {
        const Node& icon = waitForTool(tool);
        const Node& first = node(format("Targets/%s", one));
        const Node& second = node(format("Targets/%s", other));
        // At 0.4 of the way the tool is nearer to the first target: between targets at x 100 and
        // 200 it stops at 140. The checks below make sure that it really overlaps both.
        carry(format("tool%d", tool), lerp(centerOf(first), centerOf(second), 0.4f), kOneMove);
        EXPECT_TRUE(icon.worldBoundingBox().intersects(first.worldBoundingBox()));
        EXPECT_TRUE(icon.worldBoundingBox().intersects(second.worldBoundingBox()));
        release();
    }
};

struct Makeover {
    Role role;
    int style;
    // The setting's whole value after one level, with the comma that goes before each entry.
    const char* checkpoint;
};

class HairMakeoverTest : public HairTest, public testing::WithParamInterface<Makeover> {};

}  // namespace

TEST_P(HairMakeoverTest, EndsWithTheChosenStyle) {
    open(GetParam().role);
    std::string lastHair;
    std::string lastClothes;
    // Keeps the hair and clothes of the last frame in the salon. The check on the scene has to
    // come first, as the figure's nodes are gone once the level is left.
    setFrameObserver([&] {
        if (!find<HairSalonScene>()) return;
        // Two hair pictures take turns, and the one at full opacity is the one seen.
        lastHair = part(part("newHair").opacity() == 255 ? "newHair" : "oldHair").file();
        lastClothes = part("clothes").file();
    });
    playHairSalonFor(GetParam().style);
    // The observer writes to locals of this test, so it is taken off as soon as the playing is
    // over.
    setFrameObserver({});
    EXPECT_EQ(lastHair, kb::story::toolRow(GetParam().style)->getTouchedIcon());
    EXPECT_THAT(lastClothes, testing::EndsWith("_yj.png"));
    EXPECT_EQ(settings().getString("FinishedCheckpoint"), GetParam().checkpoint);
    EXPECT_TRUE(find<kb::MissionLayer>());
}

INSTANTIATE_TEST_SUITE_P(CutsAndCurls, HairMakeoverTest,
                         testing::Values(Makeover{Role::Man, 629, ",1007"}, Makeover{Role::Man, 631, ",1007"},
                                         Makeover{Role::Woman, 619, ",2007"}, Makeover{Role::Woman, 618, ",2007"},
                                         Makeover{Role::Boy, 634, ",3007"}, Makeover{Role::Boy, 633, ",3007"},
                                         Makeover{Role::Girl, 625, ",4007"}, Makeover{Role::Girl, 620, ",4007"}),
                         [](const auto& info) { return std::to_string(info.param.style); });

TEST_F(HairTest, TheEndsButtonSoundFollowsItsReports) {
    constexpr char kButtonSound[] = "sound/sub_button.mp3";
    open(Role::Woman);
    // Stays at -1 if the mission is never reported, which the check at the end tells apart from a
    // report after no sounds.
    int soundsAtReport = -1;
    java().handle("onMissionCompleted", [&](const jni::Call& call) -> jni::Value {
        const auto& mission = std::get<std::string>(call.arguments.at(0));
        if (mission == format("GamePlay-Level-%d-5", kb::story::currentLevel())) {
            soundsAtReport = audio::timesPlayed(kButtonSound);
        }
        return {};
    });
    // Until the frame in which the level ends.
    int soundsInLevel = 0;
    // The count stops with the last frame in the salon. Equal numbers at the report then mean that
    // no button sounded between that frame and the report.
    setFrameObserver([&] {
        if (find<HairSalonScene>()) soundsInLevel = audio::timesPlayed(kButtonSound);
    });
    playHairSalonFor(619);
    setFrameObserver({});
    ASSERT_GE(soundsAtReport, 0) << "the rating's mission is reported";
    EXPECT_EQ(soundsAtReport, soundsInLevel) << "the end sounds no button before its reports";
    EXPECT_GT(audio::timesPlayed(kButtonSound), soundsAtReport);
}

TEST_F(HairTest, WettingTowellingAndDryingTakeTheirCounts) {
    open(Role::Girl);
    dragTool(kCape, "capeRect");
    // A mere tap wets nothing, so the shampoo must not be offered yet.
    tap(waitForTool(kShower));
    EXPECT_FALSE(isToolReady(kFemaleShampoo)) << "the hair is not wet yet";
    // The counts are exact: 81 moves for the shower, 246 for the towel and 121 for the drier. A
    // tool that counted a move twice, or missed one, would change them.
    EXPECT_EQ(matchesUntil(kShower, [] { return part("newHair").file().ends_with("toufa_D_1.png"); }), 81);
    const std::string& water = kb::story::toolRow(kShower)->getSoundPath();
    EXPECT_TRUE(audio::isLooping(water));
    // The sound of the water runs for as long as the shower works. After the rinse it must have
    // stopped.
    release();
    latherHair();
    rinseHair();
    EXPECT_FALSE(audio::isLooping(water));
    EXPECT_EQ(matchesUntil(kGirlTowel, [] { return !node("Daughter/DripPanel").isVisible(); }), 246);
    release();
    dragTool(kDryingTowel, "hairRect");
    chooseHairStyle(620);
    EXPECT_EQ(matchesUntil(kFemaleDrier, [] { return part("oldHair").file().ends_with("toufa_D_3.png"); }), 121);
}

TEST_F(HairTest, AShowerWhoseTouchIsCancelledGoesBackToTheBar) {
    open(Role::Man);
    dragTool(kCape, "capeRect");
    const Vec2 home = waitForTool(kShower).position();
    // Halfway up from the bar, below the hair, in a window of any size.
    carryTool(kShower, lerp(waitForTool(kShower).worldPosition(), node("hairRect").worldPosition(), 0.5f));
    // The touch is cancelled by the system while the finger is still down in the driver, so the
    // release that follows must change nothing more.
    director().input().touchCancelled();
    release();
    EXPECT_EQ(waitForTool(kShower).position(), home);
    EXPECT_FALSE(audio::isLooping("sound/spa_shower.mp3"));
}

TEST_F(HairTest, TheShowerPulsesInTheHandUntilItWorks) {
    open(Role::Man);
    dragTool(kCape, "capeRect");
    Node& shower = waitForTool(kShower);
    press(shower);
    std::set<float> scales;
    // A pulse changes the scale from frame to frame, so 30 frames give several different values. A
    // tool that stood still would give one.
    for (int frame = 0; frame < 30; ++frame, step()) scales.insert(shower.scale());
    EXPECT_GT(scales.size(), 1u) << "the pulse goes on while the shower is held";
    release();
}

TEST_F(HairTest, TheManDriesHisOwnHairAfterTheBoy) {
    open(Role::Boy);
    playHairSalon();
    // The second visit is in the same launch, so anything kept from the Boy's visit would show in
    // the Man's.
    openLevel(eSceneID::HairSalon, Role::Man);
    playHairSalon();
    EXPECT_EQ(settings().getString("FinishedCheckpoint"), ",3007,1007");
}

TEST_F(HairTest, AMoveOverTwoSpotsTreatsOneAndFreesTheTool) {
    open(Role::Man);
    wetHair();
    dropOnBoth(kMaleShampoo, "ManBubblePanel_right", "ManBubblePanel_top");
    waitForTool(kMaleShampoo);
    const Node& foam = *node("Dad/BubbleRightPanel").children().front();
    waitUntil([&] { return foam.opacity() == 255; }, "the foam on the right");  // It pulses for ever, so never settles.
    // The spot on top was overlapped by the same move, yet its foam has not begun to show. Two of
    // the three arrows are left for the spots still to do.
    EXPECT_EQ(node("Dad/BubbleTopPanel").children().front()->opacity(), 0);
    EXPECT_EQ(node("ArrowPanel").childCount(), 2);
}

TEST_F(HairTest, TheEarringsComeOffOnceHoweverLongTheDragGoesOn) {
    open(Role::Woman);
    waitUntilStill("eh");
    const Vec2 ears = centerOf(node("eh"));
    // Let go at y 80 the pair is still above the box and returns to the ears. The next drag goes
    // down to y 50.
    drag(earrings(), Vec2(160, 80));
    EXPECT_EQ(centerOf(node("eh")), ears) << "they were let go above the box";
    EXPECT_EQ(find("tool601/Arrow"), nullptr);

    carry(earrings(), Vec2(160, 50));
    // The finger stays down and keeps moving after the earrings have come off, until the cape is
    // ready. Had they been taken twice, the steps after them would have been upset.
    rubUntil([] { return isToolReady(kCape); }, {12, 0}, 3);
    release();
    EXPECT_FALSE(node("eh").isVisible());
    EXPECT_EQ(find("tool601"), nullptr);
}

TEST_F(HairTest, TheDyesMistHangsOnTheCanUnderTag1) {
    open(Role::Girl);
    washHair();
    chooseHairStyle(620);
    blowDryHair();
    combAndDyeHair();
    const auto* mist = dynamic_cast<const Sprite*>(node("tool613").childByTag(1));
    ASSERT_TRUE(mist);
    EXPECT_EQ(mist->rotation(), 15);
}

TEST_F(HairTest, TheLeftSideIsNotCurledFirst) {
    open(Role::Girl);
    washHair();
    chooseHairStyle(620);
    blowDryHair();
    combAndDyeHair();
    // One long move brings the curler to the left side without touching the right one on the way.
    carry(waitForTool(kCurler), "Targets/WomanBubblePanel_left", kOneMove);
    EXPECT_TRUE(isToolReady(kCurler));
    // The arrows show what may be treated now: the right side has one, and the left has none until
    // its turn.
    EXPECT_FALSE(isOnScreen("ArrowPanel/WomanBubblePanel_left"));
    EXPECT_TRUE(isOnScreen("ArrowPanel/WomanBubblePanel_right"));
}

TEST_F(HairTest, TheShowerRinsesEachSideOfFoamFromItsArrow) {
    open(Role::Girl);
    wetHair();
    latherHair();
    // Counts the bubbles that can still be seen, as rinsed ones stay in the panel with no opacity.
    const auto foamOn = [](const std::string& panel) {
        return std::ranges::count_if(node(salonFigure() + "/" + panel).children(),
                                     [](const Ref<Node>& bubble) { return bubble->opacity() > 0; });
    };
    press(waitForTool(kShower));
    // Names and places are copied before the rinsing starts, since the arrows may change while the
    // shower works.
    std::vector<std::pair<std::string, Vec2>> arrows;
    for (const Ref<Node>& arrow : node("ArrowPanel").children())
        arrows.emplace_back(arrow->name(), arrow->worldBoundingBox().origin);
    screenshot("hair-girl-rinse-arrows");
    ASSERT_EQ(arrows.size(), 3u);
    constexpr std::pair<const char*, const char*> kSides[] = {
        {"rinse_left", "BubbleLeftPanel"}, {"rinse_top", "BubbleTopPanel"}, {"rinse_right", "BubbleRightPanel"}};
    for (const auto& [arrow, panel] : kSides) {
        const auto tip = std::ranges::find(arrows, arrow, &std::pair<std::string, Vec2>::first);
        ASSERT_NE(tip, arrows.end()) << arrow;
        // The finger goes to the lower left corner of the arrow's box, and rubs from there by
        // small steps.
        moveTo(tip->second);
        // Also ends when the shower is no longer ready, as the last side may finish the rinse with
        // a bubble left over. That is why one bubble is allowed below.
        rubUntil([&] { return foamOn(panel) == 0 || !isToolReady(kShower); }, {12, 0}, 3);
        EXPECT_LE(foamOn(panel), 1) << "under the water from " << arrow;
    }
    release();
    // The towel comes only after the rinse is complete, so this wait proves that the three sides
    // were enough.
    waitForTool(kGirlTowel);
}
