/*
 * Drives the story through its user interface, taking turns between tapping through a chain of
 * dramas and playing the level that follows. playStory owns the loop: watchDramas runs a chain to
 * its end, goOnFromChainsEnd leaves the page it ended on, and playLevel finds the level's
 * playthrough by its scene id. Nothing is remembered between these calls; they read the running
 * scene anew, so each must be made while its page is showing or about to show.
 */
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
/// The speaker's portrait grows in within the dialogue's skeleton, which moves no node to wait for.
constexpr float kPortraitSeconds = 0.5f;

// A scene change under way counts as an end too, so that watchDrama does not tap at a scene on its
// way out.
bool hasChainEnded() {
    return find<kb::ChooseUserLayer>() || find<kb::TaskIntroLayer>() || director().isChangingScene() || !currentDrama();
}

bool isLineShown() {
    return !node<Label>("TextContent").text().empty();
}

void watchDrama(int id) {
    const auto isOver = [id] { return hasChainEnded() || currentDrama() != id; };
    waitUntil([&] { return isOver() || isLineShown(); }, "a line or the end of the cut-scene");
    // A cut-scene may end without ever showing a line, and then there is nothing left to tap.
    if (isOver()) return;
    wait(kPortraitSeconds);
    screenshot(format("drama-%02d", id));
    tap(id == kLastHomeDrama ? Target("ButtonSkip") : underPictures("MainPanel"));
    waitUntil(isOver, "the next drama");
}

/// The role choice where the chain's last row asks for the role, as the story's table says, and the task's page
/// everywhere else.
void goOnFromChainsEnd(kb::Role role) {
    const bool asksRole = find<kb::DramaScene>()->currentDrama()->getOpenChooseUserLayer() != 0;
    const bool showsChoice = find<kb::ChooseUserLayer>(), showsTask = find<kb::TaskIntroLayer>();
    // Passes only when exactly one page shows and it is the right one: with asksRole true, both
    // pages give true == true and fail; with it false, neither page gives false == false and
    // fails.
    if (asksRole != showsChoice || asksRole == showsTask) {
        fail(format("drama %d, which %s for the role, ends on %s", currentDrama(), asksRole ? "asks" : "does not ask",
                    showsChoice ? "the role choice"
                    : showsTask ? "the task's page"
                                : "neither page"));
    }
    if (asksRole) return chooseRole(role);
    screenshot(format("task-intro-%02d", kb::story::currentLevel()));
    tap("Button_Play");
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
    // The role's number is the index, so the names must keep the order of kb::Role, whose values
    // have to lie within 1 to 4.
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
    // stopAt is compared before a chain starts, not within it, so it has to be the first drama
    // after a level; an id in mid-chain is played past.
    for (waitFor<kb::DramaScene>(); currentDrama() != stopAt; playLevel()) {
        watchDramas();
        if (!currentDrama()) return;
        goOnFromChainsEnd(role);
    }
}

}  // namespace play
