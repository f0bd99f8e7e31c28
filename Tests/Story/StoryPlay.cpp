#include "Tests/Story/StoryPlay.h"

#include "Game/Scenes/DramaScene/DramaScene.h"
#include "Game/Scenes/Level/StoryLevel.h"
#include "Game/UICommon/ChooseUserLayer/ChooseUserLayer.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "Tests/Story/ClothesPlay.h"
#include "Tests/Story/HairPlay.h"
#include "Tests/Story/LevelPlay.h"
#include "Tests/Story/SpaPlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

using kb::eSceneID;

const std::map<eSceneID, void (*)()> kLevels = {
    {eSceneID::ChangeClothes, playClothesLevel},
    {eSceneID::FaceSpa, playFaceSpa},
    {eSceneID::BackSpa, playBackSpa},
    {eSceneID::FootSpa, playFootSpa},
    {eSceneID::GoHomeChangeClothes, playClothesLevel},
    {eSceneID::HairSalon, playHairSalon},
};

constexpr int kLastHomeDrama = 5;
constexpr float kReadingSeconds = 0.5f;

bool hasChainEnded() {
    return find<kb::ChooseUserLayer>() || find<kb::TaskIntroLayer>() || director().isChangingScene() || !currentDrama();
}

bool isLineShown() {
    return !node<Label>("TextContent").text().empty();
}

void watchDrama(int id) {
    const auto isOver = [id] { return hasChainEnded() || currentDrama() != id; };
    waitUntil([&] { return isOver() || isLineShown(); }, "a line or the end of the cut-scene");
    if (isOver()) return;
    wait(kReadingSeconds);
    screenshot(format("drama-%02d", id));
    tap(id == kLastHomeDrama ? Target("ButtonSkip") : underPictures("MainPanel"));
    waitUntil(isOver, "the next drama");
}

}  // namespace

int currentDrama() {
    const auto* scene = find<kb::DramaScene>();
    return scene && scene->currentDrama() ? scene->currentDrama()->getDramaID() : 0;
}

void watchDramas() {
    waitFor<kb::DramaScene>();
    while (!hasChainEnded()) watchDrama(currentDrama());
    waitUntil([] { return !director().isChangingScene(); }, "the scene to change");
}

void chooseRole(kb::Role role) {
    constexpr const char* kButtons[] = {"", "Man_Button", "Woman_Button", "Boy_Button", "Girl_Button"};
    tap(kButtons[static_cast<int>(role)]);
    screenshot("role-choice");
    tap("Next_Button");
}

void playLevel() {
    const eSceneID level = waitFor<kb::StoryLevel>().sceneID();
    if (!kLevels.contains(level)) fail(format("level %d has no playthrough", static_cast<int>(level)));
    kLevels.at(level)();
}

void playStory(kb::Role role, int stopAt) {
    tap("ButtonStory");
    for (waitFor<kb::DramaScene>(); currentDrama() != stopAt; playLevel()) {
        watchDramas();
        if (!currentDrama()) return;
        if (find<kb::ChooseUserLayer>()) {
            chooseRole(role);
        } else {
            screenshot(format("task-intro-%02d", kb::story::currentLevel()));
            tap("Button_Play");
        }
    }
}

}  // namespace play
