// Rough handling: from the start of every screen, and from random moments of the playthroughs.
#include "AppShell/GameApplication.h"
#include "AppShell/Scenes/SceneRegistry.h"
#include "Tests/GamePlay/MiniScenesPlay.h"
#include "Tests/Home/HomePlay.h"
#include "Tests/Hospital/ClinicPlay.h"
#include "Tests/Hospital/TreatmentsPlay.h"
#include "Tests/Journey/Monkey/Rounds.h"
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
    {"WakeUpScene", play::wakeUp, 60},
    {"HomeScene", play::spendEvening, 60},
    {"NurseDressupScene", [] { play::dressNurse(); }, 10},
    {"PreCureWomanScene", playWomanTreatment, 60},
    {"PreCureManScene", playManTreatment, 60},
    {"PreCureOldWomanScene", playOldWomanTreatment, 60},
    {"PreCureOldManScene", playOldManTreatment, 60},
    {"FootTestScene", [] { play::passFootTest(); }, 10},
    {"DrugStoreScene", play::servePharmacy, 20},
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
    {"Undress", kb::eSceneID::ChangeClothes, 8},
    {"Hair", kb::eSceneID::HairSalon, 50},
    {"GoHome", kb::eSceneID::GoHomeChangeClothes, 8},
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
