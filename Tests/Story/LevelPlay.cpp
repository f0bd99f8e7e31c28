#include "Tests/Story/LevelPlay.h"

#include "Game/Scenes/Level/StoryLevel.h"
#include "Game/UICommon/RatingLayer/RatingLayer.h"
#include "Sdk/Config/AppConfig.h"
#include "Sdk/Network/Singleton.h"
#include "Toolkit/Base/SceneManager.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

/// What the player gives when asked to rate: none unless the test says. It is forgotten after each test, with the
/// singletons.
struct Rating {
    int starsToGive = 0;
};

int& starsToGive() {
    return tollan::onlyOne<Rating>().starsToGive;
}

void rate() {
    if (starsToGive() > 0) tap(format("ButtonStar%d", starsToGive()));
    screenshot("rating");
    tap("ButtonClose");
}

/// The rating asks until the player has answered it, while the remote configuration offers it, and only the roles
/// that the level asks.
bool isRatingDue(WomanRates womanRates) {
    const bool asksRole = storyRole() != kb::Role::Woman || womanRates == WomanRates::Yes;
    return asksRole && kb::story::player().getShowRatingLayer() && AppConfig::getInstance()->getIsRatingPage();
}

KBDragToRectToolHelper* dragOf(int id) {
    const auto* bar = find<kb::ToolsBarLayer>();
    return bar ? bar->getDragNode(id) : nullptr;
}

}  // namespace

kb::Role storyRole() {
    return kb::story::player().getRoleType();
}

std::string roleName() {
    constexpr const char* kNames[] = {"nobody", "man", "woman", "boy", "girl"};
    return kNames[static_cast<int>(storyRole())];
}

void openLevel(kb::eSceneID level, kb::Role role) {
    kb::story::player().setRoleType(role);
    kb::SceneManager::getInstance()->replaceSceneByID(level);
    waitFor<kb::StoryLevel>();
}

bool isToolReady(int id) {
    const KBDragToRectToolHelper* tool = dragOf(id);
    return tool && tool->getBEnable() && !tool->bLocked && tool->isShown();
}

Node& waitForTool(int id) {
    waitUntil([id] { return isToolReady(id); }, format("tool %d", id));
    return *dragOf(id)->getBaseNode();
}

void expectToolRests(int id) {
    Node& icon = waitForTool(id);
    waitUntilStill(&icon);
    EXPECT_FLOAT_EQ(icon.scale(), 1) << "tool " << id << " pulses on the bar";
}

void carryTool(int id, const Place& goal) {
    carry(waitForTool(id), goal);
}

void dragTool(int id, const Place& goal) {
    drag(waitForTool(id), goal);
}

void rubWithTool(int id, const Place& goal, const std::function<bool()>& until) {
    carryTool(id, goal);
    rubUntil(until);
    release();
}

void setStarsToGive(int stars) {
    starsToGive() = stars;
}

void finishCareLevel(const std::string& name, WomanRates womanRates) {
    tap("UICommonNode/nextButton");
    waitUntilStill("Display/Button_next");
    screenshot(name + "-" + roleName() + "-display");
    tap("Display/Button_next");
    if (isRatingDue(womanRates)) {
        waitFor<kb::RatingLayer>();
        rate();
        return waitUntilLevelIsLeft();
    }
    waitUntil(
        [] {
            if (find<kb::RatingLayer>()) fail("the rating came unasked for the " + roleName());
            return !director().isChangingScene() && !find<kb::StoryLevel>();
        },
        "the level to be left");
}

void waitUntilLevelIsLeft() {
    waitUntil([] { return !director().isChangingScene() && !find<kb::StoryLevel>(); }, "the level to be left");
}

}  // namespace play
