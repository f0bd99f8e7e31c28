/*
 * Rides the hover-board race and the car race with swipes and taps, and checks lanes, speeds,
 * scores, scenery, sounds and what is stored. Most tests launch straight into the race, let
 * rideUntil steer until a condition holds, and then read the rider, the road and raceSpeed().
 * Those are looked up afresh in the running scene at each use, so a race has to be showing. Where
 * riding would take too long or depend on what comes by, a test calls addMap, RunHeroAction or the
 * speed service itself. Frame observers capture a test's locals by reference, so they are replaced
 * by an empty one before the test returns.
 */
#include "Common/Scenes/HandBookScene.h"
#include "MiniGames/Parkour/MiniGameParkourScene.h"
#include "MiniGames/Parkour/ParkourScene.h"
#include "MiniGames/Parkour/SpeedService.h"
#include "MiniGames/Result/MiniGameResult.h"
#include "Tests/MiniGames/ArcadePlay.h"
#include "Tests/Progress/HandBookPlay.h"
#include "Tests/Race/RacePlay.h"
#include "Tests/Town/TownTest.h"
#include "Toolkit/Base/SoundManager.h"
#include "Town/Street/ParkScene.h"
#include "Town/Title/StartScene.h"

using namespace driver;
using namespace engine;
using namespace play;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

constexpr char kTouchSound[] = "sound/touch.mp3";

// The helpers are static so that lambdas without a capture, such as those given to inSeparateRuns,
// can call them.
class RaceTest : public TownTest {
protected:
    // The reference outlasts a retry, which starts anew within the same scene; tests go on reading
    // the score from it.
    static ParkourScene& startRace() {
        launchGameAt(ParkourScene::scene);
        return waitFor<ParkourScene>();
    }

    static MapNode& road() { return *find<MapNode>(); }

    // Hidden layers are dropped first, so index 0 is the highest segment on show and index 1 the
    // one right below it. Callers index without asking for the size, so a road must be laid.
    static std::vector<TileLayer*> segmentsFromTheTop() {
        std::vector<TileLayer*> layers = findAll<TileLayer>();
        std::erase_if(layers, [](TileLayer* layer) { return !layer->isVisible(); });
        std::ranges::sort(layers, std::greater(), [](TileLayer* layer) { return layer->position().y; });
        return layers;
    }

    // Counts all segments laid since the start, also those no longer on show, and relies on their
    // equal height. Rounding matters: a quotient of 2.9999 has to count as 3, not 2.
    static int segmentCount() {
        return std::lround(road().getMapsHeight() / segmentsFromTheTop()[0]->contentSize().height);
    }

    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    static std::string themeOf(const TileLayer* layer) { return layer->name().substr(layer->name().rfind('/') + 1); }

    /// The numbers in the three cups' picture names.
    static std::string cups() {
        std::string tiers;
        // The fifth character from the end stands right before ".png": "ui_jb_1.png" gives 1.
        // Three cups still empty read "555".
        for (int n = 1; n <= 3; ++n) tiers += node<Sprite>(format("medal%d", n)).file().end()[-5];
        return tiers;
    }

    // Returns once the button has stopped moving, so that a tap that follows lands on it.
    static void crashAndAwaitAlert() {
        rideIntoObstacle();
        waitUntilStill("retry");  // It grows in with the alert's card.
    }

    static bool isEntryUnlocked() {
        HandBookService& handBook = *HandBookService::getInstance();
        return handBook.isHandBookNodeUnlockAtNo(handBook.getDataByTitle("Hover-board Racing").no);
    }

    /// Rides until an obstacle is passing in the next lane, and turns into it.
    static void turnIntoObstacle() {
        // Zero stands for no obstacle found yet, which is what keeps the ride going.
        int direction = 0;
        rideUntil([&] {
            for (const Sighting& seen : lookAtRoad()) {
                // With the rider in lane 2, an obstacle in lane 1 gives -1, which is also the
                // direction that changeLane takes for left. The distance window leaves the rider
                // beside the obstacle while it turns. If several qualify, the farthest wins, as
                // the list runs nearest first.
                const int offset = seen.lane - rider().getRoadId();
                if (seen.isObstacle() && std::abs(offset) == 1 && seen.ahead > 20 && seen.ahead < 45)
                    direction = offset;
            }
            return direction != 0;
        });
        changeLane(direction);
    }
};

TEST_F(RaceTest, TheParkOpensItAndNextOpensTheParksNextRoom) {
    storeDuePlace(kPark);
    launchIntoTown();
    goToDuePlace(Calendar::kComes);
    ASSERT_TRUE(audio::isMusicPlaying());
    openStreetRoom(0);
    waitFor<ParkourScene>();
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_EQ(rider().getRoadId(), 2);
    EXPECT_EQ(raceSpeed().getSpeed(), 200);
    wait(0.6f);  // The hint's finger on its first swipe.
    screenshot("start");

    // Counted before the race, since touches in the town may have played the sound already; only
    // the difference matters.
    const int touchSounds = audio::timesPlayed(kTouchSound);
    playRace();
    EXPECT_EQ(audio::timesPlayed(kTouchSound), touchSounds) << "the alert's next is silent";
    hearAnnouncements();
    waitFor<ParkScene>();
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_EQ(progress().getCurrentSubLevel(kPark), 1);
    EXPECT_TRUE(isEntryUnlocked());
}

TEST_F(RaceTest, FromTheHandbookItCountsForNothingAndStoppedMusicStaysOff) {
    launchGame();
    // Leaving the race brings the music back in the park test above. With the flag off it has to
    // stay silent, which the last check of this test hears.
    kb::SoundManager::getInstance()->enabled = false;
    kb::SoundManager::getInstance()->stopBgSound();
    HandBookService::getInstance()->unlock("Hover-board Racing");
    director().pushScene(HandBookScene::scene());
    play::openHandBookEntry("Hover-board Racing");
    tap("Button_play");
    waitFor<ParkourScene>();
    crashAndAwaitAlert();

    // An impatient second tap must not pop the scene below as well.
    const int touchSounds = audio::timesPlayed(kTouchSound);
    // Taken before the first tap, because the button may be gone by the second. That one goes to
    // whatever node then lies at the same point.
    const Vec2 close = centerOf(node("closeButton"));
    tap(pointOn("closeButton", close));
    tap(anyNodeAt(close));
    wait(1);  // Long enough for a second closing to show.
    // Had both taps closed something, the handbook would have been popped along with the race.
    EXPECT_TRUE(find<HandBookScene>());
    EXPECT_EQ(audio::timesPlayed(kTouchSound), touchSounds) << "the alert's buttons are silent";
    // The same race entered from the park raises this to 1.
    EXPECT_EQ(progress().getCurrentSubLevel(kPark), 0);
    EXPECT_FALSE(audio::isMusicPlaying());
}

TEST_F(RaceTest, EachTouchChangesOneLaneAndNeverLeavesTheRoad) {
    startRace();
    const Vec2 start = windowSize().center();
    // The rider starts in lane 2. Lengths of 9 and -9 are too short and 10 is just enough. At lane
    // 3 a further 40 changes nothing, -150 still moves one lane only, -10 reaches lane 1, and -40
    // is stopped by the edge.
    for (const auto& [length, lane] : {std::pair{9, 2}, {-9, 2}, {10, 3}, {40, 3}, {-150, 2}, {-10, 1}, {-40, 1}}) {
        swipe(onRoad(start), {length, 0});
        EXPECT_EQ(rider().getRoadId(), lane) << length;
        // Lets the turn end, so that the next swipe is judged alone and not as one that waits in
        // line.
        waitUntilStill(rider());
    }
    EXPECT_NEAR(rider().position().x, start.x - road().laneWidth(), 0.01);
}

TEST_F(RaceTest, QuickTurnsWaitForEachOtherAndTheEdgeDropsThem) {
    startRace();
    changeLane(1);
    // From lane 3 the first two swipes lead to 2 and 1, and the third finds no lane left. They
    // come without a pause, so the later ones arrive during the first turn.
    for (int i = 0; i < 3; ++i) swipe(onRoad(windowSize().center()), {-12, 0});
    waitUntilStill(rider());
    EXPECT_EQ(rider().getRoadId(), 1);
    EXPECT_NEAR(rider().position().x, windowSize().width / 2 - road().laneWidth(), 0.01);
    // Three turns are made in all, one to the right and two to the left; this sound belongs to two
    // of them.
    EXPECT_EQ(audio::timesPlayed("sound/Parkour/Turn1.mp3"), 2);
}

TEST_F(RaceTest, TheRoadGoesRoundItsThemesWithoutGapsAndGetsFaster) {
    startRace();
    std::vector<std::string> themes;
    std::vector<float> speeds;
    for (int count = 1; count <= 11; ++count) {
        rideUntil([&] { return segmentCount() == count; });
        // Kept as pointers, because the checks below go on following this very segment while the
        // ride continues.
        const std::vector<TileLayer*> stack = segmentsFromTheTop();
        themes.push_back(themeOf(stack[0]));
        if (count > 1) {
            // Compared exactly: the slightest difference would show as a gap or an overlap between
            // the two.
            EXPECT_EQ(stack[0]->position().y, stack[1]->boundingBox().maxY());
        }
        // The road moves down the screen, so this waits until the segment's origin has sunk to the
        // lower edge, or 300 below it for even counts.
        rideUntil([&] { return stack[0]->worldPosition().y < (count % 2 ? 0 : -300); });
        // Odd counts are the bridges, which gives six readings from 11 segments.
        if (count % 2 == 1) speeds.push_back(raceSpeed().getStandardSpeed());
        if (count <= 8) screenshot(format("segment%d", count - 1));
    }
    const char* bridge = "BridgeTile.tmx";
    EXPECT_THAT(themes, ElementsAre(bridge, "CityTile.tmx", bridge, "BeachTile.tmx", bridge, "DesertTile.tmx", bridge,
                                    "ForsetTile.tmx", bridge, "CityTile.tmx", bridge));
    // The standard speed gains 25 from one bridge to the next and stops at 300.
    EXPECT_THAT(speeds, ElementsAre(200, 225, 250, 275, 300, 300));
}

TEST_F(RaceTest, BridgesAreNumberedWithUpToThreeDigits) {
    startRace();
    using Frames = std::vector<std::string>;
    // The expected pictures fit segment / 2 + 1: segment 2 gives 2, 18 gives 10, 208 gives 105,
    // and 2000 gives 1001, which is held at 999. A lone digit uses "dq_2.png", while several use
    // names with a 0 before the digit.
    for (const auto& [segment, expected] : {std::pair{2, Frames{"dq_2.png"}},
                                            {18, {"dq_01.png", "dq_00.png"}},
                                            {208, {"dq_01.png", "dq_00.png", "dq_05.png"}},
                                            {2000, {"dq_09.png", "dq_09.png", "dq_09.png"}}}) {
        road().addMap(MapNode::kBridge, segment);
        Frames frames;
        // Gathers every digit in the scene, so any left over from the bridge before would fail the
        // comparison too.
        for (Sprite* sprite : findAll<Sprite>()) {
            if (sprite->frame() && sprite->frame()->name().starts_with("dq_"))
                frames.push_back(sprite->frame()->name());
        }
        EXPECT_EQ(frames, expected);
    }
}

TEST_F(RaceTest, TheItemsOfEachItemLayerStandInOneNodeOfTag1AndTakeTheNearestPixel) {
    startRace();
    road().addMap(1, 1);
    std::set<const Node*> holders;
    for (const PropSprite* item : findAll<PropSprite>()) {
        // The set keeps distinct parents only, so its size tells how many nodes hold the items.
        holders.insert(item->parent());
        EXPECT_FALSE(item->frame()->texture()->isSmooth()) << item->frame()->name();
    }
    EXPECT_EQ(holders.size(), 2u);
    for (const Node* holder : holders) EXPECT_EQ(std::pair(holder->tag(), holder->zOrder()), std::pair(1, 1));
}

TEST_F(RaceTest, AnItemThatCannotBeMadeIsSkipped) {
    launchGame();
    for (const char* folder : {"Images/gameplay/Parkour/", "MiniGames/Parkour/"}) {
        // Hides the helper road(): this road is built apart from any race and joins a scene only
        // at pushScene.
        const Ref<MapNode> road = build<MapNode>(folder);
        // Only the coins' pictures are left.
        std::vector<Ref<SpriteFrame>> coins;
        // Holding these references is what saves the coins' frames from dropUnused. It has to
        // happen before restart and addMap, which ask for the frames of all items.
        for (int n = 1; n <= 6; ++n) coins.push_back(SpriteFrame::named(format("za_jb_%d.png", n)));
        SpriteFrame::dropUnused();
        allowErrors("dq_");
        expectError("za_");
        road->restart();
        road->addMap(1, 1);
        director().pushScene(Scene::createWith(road));
        step();
        EXPECT_TRUE(findAll<ObstacleSprite>().empty());
        EXPECT_FALSE(findAll<GamePropSprite>().empty());
    }
}

TEST_F(RaceTest, AHeadOnHitEndsTheRunAndRetryStartsAnew) {
    // A best score below the 25 that is ridden for next, so that this run sets a new one.
    settings().setInt("racingBestScore", 20);
    const ParkourScene& race = startRace();
    rideUntil([&] { return race.getGameScore() > 25; });
    rideIntoObstacle();
    // The sound of a sideways hit must stay out when the rider runs straight into something.
    EXPECT_EQ(audio::timesPlayed("sound/Parkour/SideBump.mp3"), 0);
    EXPECT_EQ(raceSpeed().getSpeed(), 0);
    wait(0.7f);  // Into the second before the alert.
    screenshot("crash");
    // waitUntil returns the seconds it took, so together with the 0.7 already waited the alert
    // comes one second after the crash.
    EXPECT_NEAR(0.7f + waitUntil([] { return find("retry") != nullptr; }), 1, 0.06);
    waitUntilSettled("retry");
    screenshot("alert");
    const int best = race.getGameScore();
    EXPECT_EQ(node<Label>("nowScore").text(), std::to_string(best));
    // A score above 25 has filled the second cup with the first tier.
    EXPECT_THAT(node<ImageView>("cup2").face()->file(), EndsWith("ui_jb_1.png"));

    const int touchSounds = audio::timesPlayed(kTouchSound);
    tap("retry");
    waitUntil([] { return !find("retry"); });
    EXPECT_EQ(audio::timesPlayed(kTouchSound), touchSounds);
    EXPECT_EQ(segmentCount(), 1);
    // Not exactly 0, since the new run may already have moved the road for a few frames.
    EXPECT_NEAR(road().position().y, 0, 10);
    EXPECT_EQ(rider().getBlood(), 3);
    EXPECT_EQ(rider().getRoadId(), 2);
    EXPECT_EQ(raceSpeed().getSpeed(), 200);
    EXPECT_EQ(node<Label>("score").text(), "0");
    EXPECT_EQ(cups(), "555");

    crashAndAwaitAlert();
    // A second run that beat the first would make the two checks below meaningless, so the test
    // stops here.
    ASSERT_LT(race.getGameScore(), best);
    EXPECT_EQ(node<Label>("bestScore").text(), std::to_string(best));
    EXPECT_EQ(settings().getInt("racingBestScore", 0), best);
}

TEST_F(RaceTest, AFingerPutDownWhileTheAlertLeavesSteersOnceTheRunIsOn) {
    startRace();
    crashAndAwaitAlert();
    tap("retry");
    const Vec2 down = windowSize().at({0.5f, 0.15f});
    // Only pressed, not released: the touch begins before the run does, and its move of 40, well
    // over the 10 that a turn needs, comes after.
    press(onRoad(down));
    waitUntil([] { return !find("retry"); });
    waitUntil([] { return find<RaceWorld>()->state() == RaceWorld::State::Running; }, "the run");
    moveTo(down + Vec2(40, 0));
    release();
    EXPECT_EQ(rider().getRoadId(), 3);
}

TEST_F(RaceTest, TheBestScoreOutlastsAKill) {
    // Static, so that the lambdas can use it without capturing, in either run.
    static constexpr int kScore = 5;
    // _Exit skips destructors and exit handlers, so nothing can be written on the way out. The
    // second run finds the score only if it was stored by the time the alert showed.
    inSeparateRuns({[] {
                        const ParkourScene& race = startRace();
                        rideUntil([&] { return race.getGameScore() >= kScore; });
                        crashAndAwaitAlert();
                        // As if the system stopped the app while the alert shows.
                        std::_Exit(HasFailure() ? 1 : 0);
                    },
                    [] {
                        launchGame();
                        EXPECT_GE(settings().getInt("racingBestScore", 0), kScore);
                    }});
}

TEST_F(RaceTest, GoingOnKeepsTheScoreAndTheStandardSpeed) {
    ParkourScene& race = startRace();
    // Beyond the starting 200, so that a speed kept can be told from a speed reset.
    rideUntil([] { return raceSpeed().getStandardSpeed() == 225; });
    crashAndAwaitAlert();
    const int score = race.getGameScore();
    const float crashedAt = road().position().y;
    race.goOnPlay();
    // The road's y falls as the rider advances, so adding 960 sets the rider back by that much.
    EXPECT_EQ(road().position().y, crashedAt + 960);
    EXPECT_EQ(raceSpeed().getSpeed(), 225);
    EXPECT_EQ(race.getGameScore(), score);
    // The score has to go on from where it stood, not merely be shown again.
    rideUntil([&] { return race.getGameScore() > score; });
}

TEST_F(RaceTest, SideBumpsReturnToTheLaneAndTheThirdEndsTheRun) {
    startRace();
    // The rider starts with 3 and each bump takes one, so the third, after the loop, leaves none.
    for (int blood : {2, 1}) {
        turnIntoObstacle();
        screenshot("bump");
        waitUntilStill(rider());
        ASSERT_EQ(rider().getBlood(), blood);
        // Lane 2 is the middle: lane 1 gives minus one lane width and lane 3 plus one. The rider
        // must stand where its lane number says, even after being thrown back.
        const float offset = (rider().getRoadId() - 2) * road().laneWidth();
        EXPECT_NEAR(rider().position().x, windowSize().width / 2 + offset, 0.01);
    }
    turnIntoObstacle();
    EXPECT_EQ(rider().getBlood(), 0);
    waitFor("retry", 2);
}

TEST_F(RaceTest, SpeedItemsChangeTheSpeedForThreeSeconds) {
    startRace();
    // Measured against the standard speed, because that rises by itself during a ride.
    const auto boost = [] { return raceSpeed().getSpeed() - raceSpeed().getStandardSpeed(); };
    rideUntil([&] { return boost() == 50; }, GamePropTypes::SpeedUp);
    screenshot("speed-up");
    EXPECT_GT(rider().position().y, 180);
    rideUntil([&] { return boost() == -50; }, GamePropTypes::SlowDown);

    // Where no further item or step gets in the way.
    director().popScene();
    waitUntil([] { return !find<RaceWorld>(); }, "the race to close");
    for (const auto& [start, offset] :
         {std::pair{&SpeedService::startUpSpeed, 50}, {&SpeedService::startDownSpeed, -50}}) {
        // Back to 200, so that the second item starts from the same speed as the first.
        raceSpeed().restart();
        (raceSpeed().*start)();
        // The change of 50 is spread over 25 frames at 60 a second, which is 2 a frame.
        EXPECT_NEAR(waitUntil([&] { return boost() == offset; }), 25 / 60.f, 0.02);
        // Timed from the moment the full change is reached until the speed first leaves it.
        EXPECT_NEAR(waitUntil([&] { return boost() != offset; }), 3, 0.04);
        wait(1);  // And stays so.
        EXPECT_EQ(raceSpeed().getSpeed(), 200);
    }
}

TEST_F(RaceTest, AStepDuringASlowDownStillSettles) {
    launchGame();
    raceSpeed().restart();
    raceSpeed().startDownSpeed();
    raceSpeed().startAddSpeed();
    // Outlasts the whole slow-down: about 0.4 seconds down, 3 held, and 0.4 back. What remains is
    // 200 plus the step of 25.
    wait(5);
    EXPECT_EQ(raceSpeed().getSpeed(), 225);
}

TEST_F(RaceTest, TheMagnetPullsWhatIsNearForFourSeconds) {
    startRace();
    int frames = 0;
    int missed = 0;
    setFrameObserver([&] {
        if (!find<Rider>()->getSuperCar()) return;
        // The first 19 frames go unchecked, which gives the magnet time to reach what was already
        // close to the rider.
        if (++frames < 20) return;
        for (const Sighting& seen : lookAtRoad()) missed += !seen.isObstacle() && seen.ahead < -30;
    });
    rideUntil([&] { return frames > 30; }, GamePropTypes::Magnet);
    screenshot("magnet");
    rideUntil([] { return !rider().getSuperCar(); });
    setFrameObserver({});
    // Four seconds at 60 frames are 240, less one for the edge. A further magnet on the way only
    // adds to it.
    EXPECT_GE(frames, 239);
    EXPECT_EQ(missed, 0);
}

TEST_F(RaceTest, ACoinThatTheMagnetCaughtComesToRestOnACrashedRider) {
    startRace();
    rider().RunHeroAction(HeroActions::Magnet);
    const Ref<GamePropSprite> coin = build<GamePropSprite>(GamePropTypes::Coin);
    find<RaceWorld>()->addChild(coin)->setPosition(rider().position() + Vec2(0, 100));
    // The coin is not collected at this distance, but the call has to be made: it is where the
    // magnet catches it.
    ASSERT_FALSE(coin->CollideWitchHero(rider()));
    rider().RunHeroAction(HeroActions::Crash);
    // Nothing collects it now, however long it is pulled.
    wait(3);
    EXPECT_LT(coin->worldPosition().distanceTo(rider().worldPosition()), 1);
}

TEST_F(RaceTest, CoinsRiseInPitchAndTheMagnetEndsOnTime) {
    startRace();
    // Seven coins climb from 1 to 1.6 in steps of 0.1, and the eighth starts over.
    for (float pitch : {1.f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.f, 1.1f}) {
        rider().RunHeroAction(HeroActions::Coin);
        EXPECT_FLOAT_EQ(audio::lastEffect().pitch, pitch);
    }
    rider().RunHeroAction(HeroActions::Magnet);
    rider().RunHeroAction(HeroActions::Coin);
    // Under the magnet a coin sounds at the top pitch at once, where the row above would have gone
    // on with 1.2.
    EXPECT_FLOAT_EQ(audio::lastEffect().pitch, 1.6f);
    // The magnet's own time runs on without the world's update.
    find<RaceWorld>()->unscheduleUpdate();  // No second magnet comes by.
    EXPECT_NEAR(waitUntil([] { return !rider().getSuperCar(); }), 4, 0.02);
}

TEST_F(RaceTest, MedalsFillTheCupsTierByTier) {
    const ParkourScene& race = startRace();
    std::map<int, std::string> cupsByScore;
    // Written at each frame, so the last picture seen at a score counts, after the cups have
    // caught up with it.
    setFrameObserver([&] { cupsByScore[race.getGameScore()] = cups(); });
    rideUntil([&] { return race.getGameScore() >= 60; });
    screenshot("medal");
    rideUntil([&] { return race.getGameScore() >= 100; });
    setFrameObserver({});
    // Each score is where a new row of cups begins. At 60 the first cup moves to tier 2 and the
    // other two are empty again.
    const std::map<int, std::string> expected = {{0, "555"},  {10, "155"}, {25, "115"},
                                                 {40, "111"}, {60, "255"}, {80, "225"}};
    for (const auto& [score, shown] : cupsByScore) {
        if (score < 105) {
            // upper_bound finds the first threshold above the score, and the one before it
            // applies: 30 finds 40 and so uses 25, "115". The entry for 0 makes sure that there is
            // one before.
            EXPECT_EQ(shown, std::prev(expected.upper_bound(score))->second) << score;
        }
    }
    EXPECT_FLOAT_EQ(node("score").position().x, 0.35f * windowSize().width - 10);
}

TEST_F(RaceTest, ARiderWhoSeesOnlyTheScreenLastsFortySegmentsOnAsManyNodes) {
    startRace();
    // Items come and go with the road's layout, so they are left out here and followed separately
    // below.
    const auto scenery = [] { return nodesWhere([](Node& node) { return !dynamic_cast<PropSprite*>(&node); }).size(); };
    const size_t atFirst = scenery();
    std::vector<WeakRef<PropSprite>> lastItems;
    for (int count = 2; count <= 42; ++count) {
        rideUntil([&] { return segmentCount() == count; });
        EXPECT_LE(scenery(), atFirst + 1);  // The second digit of a bridge's number.
        // What still lives here was on the road one segment ago. The references are weak, so that
        // the test itself keeps no item alive.
        std::erase_if(lastItems, [](const auto& item) { return !item; });
        EXPECT_LT(lastItems.size(), 40u);
        lastItems.clear();
        for (PropSprite* item : findAll<PropSprite>()) lastItems.emplace_back(item);
        EXPECT_LT(lastItems.size(), 70u);
    }
    EXPECT_EQ(rider().getBlood(), 3);
}

TEST_F(RaceTest, TheCarRacePlaysToItsResultPage) {
    launchGameAt(MiniGameParkourScene::scene);
    const MiniGameParkourScene& race = waitFor<MiniGameParkourScene>();
    const int balance = miniGames().balance();
    wait(1.2f);  // Into the count.
    screenshot("car-count-down");
    waitUntil([] { return find<RaceWorld>()->state() == RaceWorld::State::Running; });
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_FALSE(audio::isLooping("sound/MiniGames/Parkour/EngineLoop.mp3"));

    rideUntil([] { return segmentCount() == 5; });
    screenshot("car");
    rideUntil([] { return segmentCount() == 8; });
    // The hover-board race has "ForsetTile.tmx" as its eighth segment; the car race is already
    // back at the city.
    EXPECT_EQ(themeOf(segmentsFromTheTop()[0]), "CityTile.tmx");
    turnIntoObstacle();
    rideIntoObstacle();
    wait(1);  // Into the seconds before the game over.
    screenshot("car-crash");
    EXPECT_EQ(shownNumber("seconds"), find<RaceWorld>()->landscapeCount());
    // Includes the second waited above, so the page comes three seconds after the crash.
    EXPECT_NEAR(1 + waitUntil([] { return find<MiniGameGameOver>() != nullptr; }), 3, 0.2);

    openArcadeResult();
    waitUntilSettled("quit");
    screenshot("car-result");
    EXPECT_GT(race.getGameScore(), 0);
    EXPECT_EQ(shownNumber("finalScore"), race.getGameScore());
    EXPECT_EQ(miniGames().getIntegerForKey("GAME_PARKOUR_HIGHSCORE"), race.getGameScore());
    EXPECT_EQ(miniGames().getIntegerForKey("GAME_PARKOUR_HIGHSCORE_PLAY_NUM"), 1);
    // Playing and quitting neither costs nor earns anything.
    EXPECT_EQ(miniGames().balance(), balance);
    tap("quit");
    waitFor<StartScene>();
}

TEST_F(RaceTest, TheCarRaceRestartsItselfWhateverWasPlayedBefore) {
    // Leaves another game's id behind, which the restart must not follow.
    miniGames().setGlobleGameId(kSortingGame);
    launchGameAt(MiniGameParkourScene::scene);
    // Holding the first scene keeps its address taken, so the new scene cannot be given the same
    // one and the comparison below means something.
    const Ref<MiniGameParkourScene> first = &waitFor<MiniGameParkourScene>();
    waitUntil([] { return !find<MiniGameCountDownLayer>(); });
    tap("pause");
    tap("restart");
    waitFor<MiniGameCountDownLayer>();
    EXPECT_NE(&waitFor<MiniGameParkourScene>(), first.get());
    EXPECT_EQ(director().sceneCount(), 2);
}

}  // namespace
