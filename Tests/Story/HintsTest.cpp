// Every care level and both clothes levels, played by what the level shows a child alone.
#include "Game/Scenes/ChangeClothesScene/ClothesLevel.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Story/LevelPlay.h"
#include "Tests/Story/SpaPlay.h"
#include "Tests/Story/StoryPlay.h"

using namespace driver;
using namespace engine;
using namespace play;
using kb::eSceneID;
using kb::Role;

namespace {

bool isDoneShown() {
    return isOnScreen("UICommonNode/nextButton");
}

bool isDisplayShown() {
    return isOnScreen("Button_next_top");
}

// The bar's hints lead through every step that takes a tool, and the level's own arrows through those that take a
// garment or the earrings. The guest is led to bed, and the stones are laid and taken off, by what the back spa
// itself shows: the bed, the stones' places and the arrow on the stone to take.

void playBackSpaByItsHints() {
    leadToBed();
    followToolHints([] { return isOnScreen("StonePanel"); });
    layStones();
    takeStonesOff();
    followToolHints(isDoneShown);
}

void playByItsHints() {
    followToolHints(isDoneShown);
}

void finishClothesLevel(const std::string&, WomanRates) {
    waitUntilStill("Button_next_top");
    tap("Button_next_top");
    waitUntilLevelIsLeft();
}

void playClothesByItsHints() {
    waitFor<kb::ClothesLevel>();
    followToolHints(isDisplayShown);
}

struct HintedLevel {
    const char* name;
    eSceneID level;
    void (*play)();
    void (*finish)(const std::string& name, WomanRates womanRates);
    WomanRates womanRates;
};

constexpr HintedLevel kHintedLevels[] = {
    {"back", eSceneID::BackSpa, playBackSpaByItsHints, finishCareLevel, WomanRates::Yes},
    {"face", eSceneID::FaceSpa, playByItsHints, finishCareLevel, WomanRates::No},
    {"foot", eSceneID::FootSpa, playByItsHints, finishCareLevel, WomanRates::Yes},
    {"hair", eSceneID::HairSalon, playByItsHints, finishCareLevel, WomanRates::No},
    {"undress", eSceneID::ChangeClothes, playClothesByItsHints, finishClothesLevel, WomanRates::No},
    {"goHome", eSceneID::GoHomeChangeClothes, playClothesByItsHints, finishClothesLevel, WomanRates::No},
};

using HintedRow = std::tuple<int, Role>;

std::string hintedLevelName(const testing::TestParamInfo<HintedRow>& row) {
    constexpr const char* kRoles[] = {"", "Man", "Woman", "Boy", "Girl"};
    const auto [index, role] = row.param;
    return kHintedLevels[index].name + std::string(kRoles[static_cast<int>(role)]);
}

}  // namespace

class ByItsHints : public GameTest, public testing::WithParamInterface<HintedRow> {};

TEST_P(ByItsHints, TheLevelIsPlayedToItsEnd) {
    const auto [index, role] = GetParam();
    const HintedLevel& level = kHintedLevels[index];
    launchGame();
    openLevel(level.level, role);
    level.play();
    level.finish(std::string(level.name) + "-hinted", level.womanRates);
}

INSTANTIATE_TEST_SUITE_P(Level, ByItsHints,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kHintedLevels))),
                                          testing::Values(Role::Man, Role::Woman, Role::Boy, Role::Girl)),
                         hintedLevelName);
