// The story across its levels: checkpoints, replays from the mission list and the rating.
#include "Game/Scenes/DramaScene/DramaScene.h"
#include "Game/Scenes/Level/StoryLevel.h"
#include "Game/UICommon/MissionLayer/MissionLayer.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Story/LevelPlay.h"
#include "Tests/Story/StoryPlay.h"
#include "Town/Title/StartScene.h"

using namespace driver;
using namespace engine;
using namespace play;
using kb::eSceneID;
using kb::Role;

namespace {

// Compares only the first argument of each recorded call, so whatever else was passed along with
// the event does not matter.
int timesReported(const std::string& event) {
    return std::ranges::count(java().calls("flurryLogEventForApp"), jni::Value(event),
                              [](const jni::Call& call) { return call.arguments.at(0); });
}

int timesAskedToRate() {
    return timesReported("RD_ShowReviewDialog");
}

void playFaceSpaAs(Role role) {
    openLevel(eSceneID::FaceSpa, role);
    playLevel();
}

/// The packaged table without the row of that id; the game finds it before the packaged one.
void dropRow(const std::string& table, int id) {
    const std::string file = "GameData/" + table + ".csv";
    std::string rows;
    for (const std::string& line : kb::csv::StringSplit(*files::read(file))) {
        // The comma belongs to the prefix: without it, dropping row 3 would take row 30 along.
        if (!line.starts_with(std::to_string(id) + ",")) rows += line + "\n";
    }
    files::write(dataFolder() + file, rows);
    // The list is rebuilt so that the data folder comes first, while the packaged folders keep
    // their order behind it and still serve the other files.
    const std::vector<std::string> packaged = files::searchPaths();
    files::clearSearchPaths();
    files::addSearchPath(dataFolder());
    for (const std::string& folder : packaged) files::addSearchPath(folder);
}

}  // namespace

TEST_F(GameTest, TheWholeStoryPlaysFromHomeToBedtime) {
    launchGame();
    playStory(Role::Girl);
    waitFor<StartScene>();
    // Every finished checkpoint is appended with a comma before it, hence the leading one. There
    // are sixteen here, so the 14 requests below leave out two.
    EXPECT_EQ(settings().getString("FinishedCheckpoint"),
              ",2004,4004,1004,3004,1005,3005,2005,4005,3006,2006,4006,1006,4007,1007,3007,2007");
    EXPECT_EQ(timesAskedToRate(), 14) << "after every level but the Woman's face and hair";
    tap("ButtonMission");
    for (int stroke = 0; stroke < 5; ++stroke)
        swipe(anyChildOf(pointOn(find<ScrollView>(), {160, windowSize().height / 2 - 150})), {0, 280});
    // The list glides on after the last stroke, and its entries have no final position until it
    // stops.
    waitUntil([] { return !find<ScrollView>()->isScrolling(); }, "the missions to lie still");
    screenshot("missions-all");
    EXPECT_TRUE(isOnScreen(node("ListViewMissions").childByTag(16)));
}

TEST_F(GameTest, MumsFaceSpaOpensTheMissionsAndCanBeReplayed) {
    launchGame();
    // The title offers the mission list only once a checkpoint is finished; further down the same
    // button is tapped.
    EXPECT_FALSE(isOnScreen("ButtonMission"));
    // Drama 13 comes right after the first level, so exactly one checkpoint is finished when the
    // play stops there.
    playStory(Role::Man, 13);
    EXPECT_EQ(settings().getString("FinishedCheckpoint"), ",2004");
    EXPECT_EQ(timesAskedToRate(), 0);

    tap(underPictures("MainPanel"));
    tap("ButtonHome");
    tap("ButtonMission");
    tap(node("ListViewMissions").childByTag(1));
    tap("Button_Play");
    playLevel();
    waitFor<StartScene>();
    EXPECT_TRUE(find<kb::MissionLayer>());
    // A replay does not enter its checkpoint a second time.
    EXPECT_EQ(settings().getString("FinishedCheckpoint"), ",2004");
}

TEST_F(GameTest, FourStarsOpenTheStoreAndEndTheAsking) {
    // The answer given in the first run is kept in the settings and must outlast it: the second
    // run does not ask again, though another role is playing.
    inSeparateRuns({
        [] {
            launchGame();
            setStarsToGive(4);
            playFaceSpaAs(Role::Man);
            EXPECT_EQ(timesAskedToRate(), 1);
            EXPECT_EQ(java().count("gotoRateApp"), 1);
            // The default is true, so a key that was never written would fail here.
            EXPECT_FALSE(settings().getBool("IsShowRatingLayer", true));
        },
        [] {
            launchGame();
            playFaceSpaAs(Role::Boy);
            EXPECT_EQ(timesAskedToRate(), 0);
        },
    });
}

TEST_F(GameTest, ThreeStarsOnlyGetThanks) {
    launchGame();
    setStarsToGive(3);
    playFaceSpaAs(Role::Man);
    EXPECT_EQ(java().count("gotoRateApp"), 0);
    // ElementsAre also demands that this is the only message box.
    EXPECT_THAT(messageBoxes(), testing::ElementsAre(testing::StartsWith("Thanks for you feedback")));
    EXPECT_FALSE(settings().getBool("IsShowRatingLayer", true));
}

TEST_F(GameTest, ALevelWithoutItsCheckpointRowEndsOnTheTitle) {
    // Done before the launch, so that the shortened table is in place whenever the game reads it.
    dropRow("Checkpoint", 1004);
    launchGame();
    // Leaves the title first; otherwise the wait for StartScene below could be met by the title of
    // the launch.
    tap("ButtonStory");
    waitFor<kb::DramaScene>();
    // Announced before the level is played, since the error is logged in the course of it.
    expectError("GameData/Checkpoint.csv has no row 1004");
    playFaceSpaAs(Role::Man);
    waitFor<StartScene>();
    EXPECT_FALSE(find<kb::MissionLayer>());
    // The checkpoint counts as finished even though its row is gone; only the way on from it is
    // lost.
    EXPECT_EQ(settings().getString("FinishedCheckpoint"), ",1004");
}

TEST_F(GameTest, ATaskIntroWithoutItsRowTakesItselfAway) {
    dropRow("TaskIntro", 3);
    launchGame();
    // The reference keeps the layer alive while setID takes it off the scene.
    const Ref<kb::TaskIntroLayer> intro = kb::TaskIntroLayer::layerWithCSLoader();
    director().runningScene()->addChild(intro);
    expectError("task intro 3 or its checkpoint has no row");
    EXPECT_FALSE(intro->setID(3));
    EXPECT_FALSE(find<kb::TaskIntroLayer>());
    // Row 4 is still in the table, which shows that the missing row alone made the other layer
    // refuse.
    EXPECT_TRUE(director().runningScene()->addChild(kb::TaskIntroLayer::layerWithCSLoader())->setID(4));
}

namespace {

/// What the analytics peer and the banner hear from a level's done button on, and where its sound falls among them.
struct DoneOrder {
    eSceneID level;
    std::vector<std::string> heard;
};

class DoneButtonTest : public GameTest, public testing::WithParamInterface<DoneOrder> {};

}  // namespace

// The button's sound has no event to hook into, so its place is worked out: each event is noted
// with the number of button sounds played by then, and the sound goes before the first event whose
// number exceeds the last one read while the done button showed.
TEST_P(DoneButtonTest, ReportsAndSoundsInTheLevelsOrder) {
    constexpr char kButtonSound[] = "sound/sub_button.mp3";
    launchGame();
    openLevel(GetParam().level, Role::Man);
    waitFor<kb::StoryLevel>();
    const int level = kb::story::currentLevel();
    std::vector<std::pair<std::string, int>> events;
    // The first time only: the rating and the way out hide the banner again.
    const auto hear = [&](const std::string& what) {
        if (std::ranges::count(events, what, &std::pair<std::string, int>::first) == 0)
            events.emplace_back(what, audio::timesPlayed(kButtonSound));
    };
    java().handle("onMissionBegin", [&](const jni::Call& call) -> jni::Value {
        if (call.arguments.at(0) == jni::Value(format("GamePlay-Level-%d-5", level))) hear("begin 5");
        return {};
    });
    java().handle("onMissionCompleted", [&](const jni::Call& call) -> jni::Value {
        if (call.arguments.at(0) == jni::Value(format("GamePlay-Level-%d-3", level))) hear("complete 3");
        return {};
    });
    java().handle("showBanner", [&](const jni::Call& call) -> jni::Value {
        // The banner is reported both when it appears and when it goes; only a false second
        // argument means hiding.
        if (!std::get<bool>(call.arguments.at(1))) hear("hide banner");
        return {};
    });
    // Stays at -1 if the done button never shows, and the assertion below then stops the test
    // before the orders are compared.
    int soundsBeforeDone = -1;
    const int cheers = audio::timesPlayed("sound/crowd_happy.mp3");
    // Overwrites the count for as long as the button shows, so button sounds from earlier in the
    // level are left out. The cheer stands for the display, which is noticed by polling, as no
    // call reports it.
    setFrameObserver([&] {
        if (find<kb::StoryLevel>() && isOnScreen("UICommonNode/nextButton"))
            soundsBeforeDone = audio::timesPlayed(kButtonSound);
        if (audio::timesPlayed("sound/crowd_happy.mp3") > cheers) hear("display");
    });
    playLevel();
    setFrameObserver({});

    ASSERT_GE(soundsBeforeDone, 0) << "the done button showed";
    std::vector<std::string> heard;
    for (const auto& [what, sounds] : events) {
        // With 2 sounds before done, events noted at 2, 2, 2 and 3 give the first three names,
        // then "sound", then the fourth, as for the back spa. It is added once at most, and not at
        // all if no event follows the sound.
        if (sounds > soundsBeforeDone && std::ranges::count(heard, "sound") == 0) heard.emplace_back("sound");
        heard.push_back(what);
    }
    EXPECT_EQ(heard, GetParam().heard);
}

// The cases are named by the scene's number, because a test name may hold only letters, digits and
// underscores and must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    CareLevels, DoneButtonTest,
    testing::Values(DoneOrder{eSceneID::BackSpa, {"complete 3", "begin 5", "hide banner", "sound", "display"}},
                    // The face spa's rating mission begins with its done button.
                    DoneOrder{eSceneID::FaceSpa, {"begin 5", "complete 3", "hide banner", "sound", "display"}},
                    DoneOrder{eSceneID::FootSpa, {"begin 5", "complete 3", "sound", "hide banner", "display"}},
                    DoneOrder{eSceneID::HairSalon, {"sound", "hide banner", "begin 5", "complete 3", "display"}}),
    [](const auto& info) { return std::to_string(static_cast<int>(info.param.level)); });
