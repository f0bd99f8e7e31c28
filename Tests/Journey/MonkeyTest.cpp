// Rough handling: from the start of every screen, and from random moments of the playthroughs.
#include "AppShell/Scenes/SceneRegistry.h"
#include "Tests/Journey/DayPlay.h"
#include "Tests/Journey/Monkey/Rounds.h"
#include "Tests/Story/LevelPlay.h"
#include "Tests/Story/StoryPlay.h"
#include "Tests/Town/TownPlay.h"

using namespace driver;
using namespace engine;

namespace {

// The parameter is the name of a scene in the registry.
class MonkeyOnScreen : public monkey::MonkeyTest, public testing::WithParamInterface<std::string> {};

TEST_P(MonkeyOnScreen, FindsNoFault) {
    launchGame();
    SceneRegistry::open(GetParam());
    // The rounds fork from the present moment, which would otherwise lie in the middle of the
    // transition.
    waitUntil([] { return !director().isChangingScene(); }, "the scene to open");
    // A developer's editor, and the story's general level frame, which only a level's own task would end: nothing leads
    // to them and they have no exit.
    if (GetParam() == "EDMakeupScene" || GetParam() == "CheckpointBase") expectDeadEnd();
    letLoose();
}

// The scene names become part of the test names, so GoogleTest needs them to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Every, MonkeyOnScreen, testing::ValuesIn(SceneRegistry::names()),
                         [](const auto& test) { return test.param; });

// The seconds are the expected game time of the visit. They set both how many rounds are played
// and the span their starting frames are drawn from: at 200 events a minute, 330 seconds make 1100
// events, or 6 rounds.
struct Visit {
    const char* name;
    int day;
    GameDataService::SCENE place;
    int seconds;
};

// The hospital comes twice, since the day also decides about the videos. letLooseDuring() prints
// how long a playthrough really took, which is the number to enter here.
constexpr Visit kVisits[] = {
    {"Hospital", 1, GameDataService::kHospital, 330},
    {"Shop", 1, GameDataService::kShop, 55},
    {"Park", 1, GameDataService::kPark, 70},
    {"Studio", 1, GameDataService::kPhotoStudio, 26},
    {"Evening", 1, GameDataService::kEveningHome, 44},
    {"Morning", 2, GameDataService::kMorningHome, 50},
    {"HospitalWithVideos", 2, GameDataService::kHospital, 330},
};

class MonkeyInTown : public monkey::MonkeyTest, public testing::WithParamInterface<Visit> {};

TEST_P(MonkeyInTown, FindsNoFault) {
    const Visit& visit = GetParam();
    progress().setCurrentDay(visit.day);
    progress().setMainLevel(visit.place);
    // Goes by the day and not by the name, so the second day's morning has videos as well.
    setVideos(visit.day == 1 ? Videos::None : Videos::Finish);
    launchGame();
    play::enterTown();
    letLooseDuring([] { play::finishDuePlace(play::Calendar::kComes); }, visit.seconds);
}

INSTANTIATE_TEST_SUITE_P(Every, MonkeyInTown, testing::ValuesIn(kVisits),
                         [](const auto& test) { return test.param.name; });

struct Level {
    const char* name;
    kb::eSceneID id;
    int seconds;
};

// Short levels still get a full round: 4 seconds make 200 * 4 / 60 = 13 events, which are rounded
// up to one round of 200.
constexpr Level kLevels[] = {
    {"Undress", kb::eSceneID::ChangeClothes, 4}, {"Face", kb::eSceneID::FaceSpa, 58},
    {"Back", kb::eSceneID::BackSpa, 65},         {"Foot", kb::eSceneID::FootSpa, 58},
    {"Hair", kb::eSceneID::HairSalon, 42},       {"GoHome", kb::eSceneID::GoHomeChangeClothes, 4},
};
// In the order of kb::Role, whose values are taken to start at 1 here: index 2, "Boy", opens the
// level with role 3.
constexpr const char* kRoles[] = {"Man", "Woman", "Boy", "Girl"};

class MonkeyInLevel : public monkey::MonkeyTest, public testing::WithParamInterface<std::tuple<Level, int>> {};

TEST_P(MonkeyInLevel, FindsNoFault) {
    const auto [level, role] = GetParam();
    launchGame();
    play::openLevel(level.id, static_cast<kb::Role>(role + 1));
    letLooseDuring(play::playLevel, level.seconds);
}

// Six levels with four roles each make 24 tests, such as "FaceBoy". The range must end at the
// number of names in kRoles, which it indexes.
INSTANTIATE_TEST_SUITE_P(Every, MonkeyInLevel, testing::Combine(testing::ValuesIn(kLevels), testing::Range(0, 4)),
                         [](const auto& test) {
                             return std::string(std::get<Level>(test.param).name) + kRoles[std::get<int>(test.param)];
                         });

}  // namespace
