// Rough handling: from the start of every screen, and from random moments of the playthroughs.
#include "AppShell/GameApplication.h"
#include "AppShell/Scenes/SceneRegistry.h"
#include "Tests/GamePlay/MiniScenesPlay.h"
#include "Tests/Home/HomePlay.h"
#include "Tests/Hospital/ClinicPlay.h"
#include "Tests/Hospital/TreatmentsPlay.h"
#include "Tests/Journey/Monkey/Rounds.h"
#include "Tests/RestPlace/Rooms/RoomsPlay.h"
#include "Tests/Story/LevelPlay.h"
#include "Tests/Story/StoryPlay.h"

using namespace driver;
using namespace engine;

namespace {

class MonkeyOnScreen : public monkey::MonkeyTest, public testing::WithParamInterface<std::string> {};

TEST_P(MonkeyOnScreen, FindsNoFault) {
    launchGame();
    SceneRegistry::open(GetParam());
    step();
    letLoose();
}

INSTANTIATE_TEST_SUITE_P(Every, MonkeyOnScreen, testing::ValuesIn(SceneRegistry::names()),
                         [](const auto& test) { return test.param; });

struct Activity {
    const char* scene;
    void (*playthrough)();
    int seconds;
};

const Activity kActivities[] = {
    {"WakeUpScene", play::wakeUp, 43},
    {"NurseDressupScene", [] { play::dressNurse(); }, 18},
    {"PreCureWomanScene", playWomanTreatment, 44},
    {"PreCureManScene", playManTreatment, 63},
    {"PreCureOldWomanScene", playOldWomanTreatment, 45},
    {"PreCureOldManScene", playOldManTreatment, 28},
    {"FootTestScene", [] { play::passFootTest(); }, 8},
    {"DrugStoreScene", play::servePharmacy, 7},
    {"MakeupScene", play::putOnMakeup, 10},
    {"DressUpScene", play::dressUp, 10},
    {"PhotoScene", play::takePhoto, 10},
    {"HomeScene", play::spendEvening, 37},
};

class MonkeyInActivity : public monkey::MonkeyTest, public testing::WithParamInterface<Activity> {};

TEST_P(MonkeyInActivity, FindsNoFault) {
    launchGame();
    director().replaceScene(SceneRegistry::create(GetParam().scene));
    letLooseDuring(GetParam().playthrough, GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Every, MonkeyInActivity, testing::ValuesIn(kActivities),
                         [](const auto& test) { return test.param.scene; });

struct Level {
    const char* name;
    kb::eSceneID id;
    int seconds;
};

constexpr Level kLevels[] = {
    {"Undress", kb::eSceneID::ChangeClothes, 4}, {"Face", kb::eSceneID::FaceSpa, 50},
    {"Back", kb::eSceneID::BackSpa, 50},         {"Foot", kb::eSceneID::FootSpa, 50},
    {"Hair", kb::eSceneID::HairSalon, 42},       {"GoHome", kb::eSceneID::GoHomeChangeClothes, 4},
};
constexpr const char* kRoles[] = {"Man", "Woman", "Boy", "Girl"};

class MonkeyInLevel : public monkey::MonkeyTest, public testing::WithParamInterface<std::tuple<Level, int>> {};

TEST_P(MonkeyInLevel, FindsNoFault) {
    const auto [level, role] = GetParam();
    launchGame();
    openLevel(level.id, static_cast<kb::Role>(role + 1));
    letLooseDuring(playLevel, level.seconds);
}

INSTANTIATE_TEST_SUITE_P(Every, MonkeyInLevel, testing::Combine(testing::ValuesIn(kLevels), testing::Range(0, 4)),
                         [](const auto& test) {
                             return std::string(std::get<Level>(test.param).name) + kRoles[std::get<int>(test.param)];
                         });

}  // namespace
