#include "Tests/Story/LevelPlay.h"

#include "Game/Scenes/Level/StoryLevel.h"
#include "Game/UICommon/RatingLayer/RatingLayer.h"
#include "GamePlay/MiniScene.h"
#include "Sdk/Config/AppConfig.h"
#include "Sdk/Network/Singleton.h"
#include "Tests/GamePlay/MiniScenesPlay.h"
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

/// Where the arrows that show point: each points down and to the left, at the corner of its picture.
std::vector<Vec2> arrowTips() {
    std::vector<Node*> arrows;
    for (const Ref<Node>& arrow : node("ArrowPanel").children()) arrows.push_back(arrow.get());
    std::vector<Vec2> tips;
    for (const Node* arrow : onScreen(arrows)) tips.push_back(arrow->worldBoundingBox().origin);
    return tips;
}

/// Works with the held tool where each arrow points until the tool is put away. An arrow may hide while the tool
/// works; the finger stays on until the tool is done there, or the arrows change. Where the tool is never put away
/// while it is held, as a shower that has wet the hair, the child lets go after a round of the arrows.
void workWhereArrowsPoint(int tool) {
    constexpr int kMostTrips = 40;
    constexpr int kStrokesPerArrow = 300;
    std::vector<Vec2> tips = arrowTips();
    if (tips.empty()) fail(format("tool %d is held, and no arrow shows where it goes", tool));
    for (int trip = 0, idleTrips = 0; trip < kMostTrips && isToolReady(tool); ++trip) {
        moveTo(tips[trip % tips.size()]);
        const auto haveChanged = [&] {
            const std::vector<Vec2> now = arrowTips();
            return !now.empty() && now != tips;
        };
        int strokes = 0;
        rubUntil([&] { return !isToolReady(tool) || haveChanged() || ++strokes > kStrokesPerArrow; });
        idleTrips = strokes > kStrokesPerArrow ? idleTrips + 1 : 0;
        if (idleTrips == std::ssize(tips)) return;
        // Arrows that a match has taken away leave the child with the places they showed.
        if (const std::vector<Vec2> now = arrowTips(); !now.empty()) tips = now;
    }
}

bool isOnBar(const Node& node) {
    for (const Node* up = node.parent(); up; up = up->parent()) {
        if (up->name() == "ArrowPanel") return true;
    }
    return false;
}

bool isArrowOutsideBar(Node& node) {
    const auto* picture = dynamic_cast<const Sprite*>(&node);
    return picture && picture->file().starts_with("Images/ui/ui_jt_") && !isOnBar(node);
}

/// The arrows of the level itself, outside the bar: they point at a thing to take, or where a thing that is held
/// goes.
std::vector<Vec2> levelArrowTips() {
    std::vector<Vec2> tips;
    for (Node* arrow : onScreen(nodesWhere(isArrowOutsideBar))) tips.push_back(arrow->worldBoundingBox().origin);
    return tips;
}

/// Presses what an arrow of the level points at, and brings it where the arrows that then show point.
void takeWhereArrowPoints() {
    press(anyNodeAt(levelArrowTips().front()));
    const std::vector<Vec2> goals = levelArrowTips();
    if (goals.empty()) fail("something is held, and no arrow shows where it goes");
    moveTo(goals.front());
    release();
}

}  // namespace

int pulsingTool() {
    for (Node* icon : nodesWhere([](Node& node) { return node.name().starts_with("tool"); })) {
        const int id = std::atoi(icon->name().c_str() + 4);
        if (id > 0 && isToolReady(id)) return id;
    }
    return 0;
}

void followToolHints(const std::function<bool()>& isDone) {
    constexpr int kMostSteps = 80;
    for (int step = 0; step < kMostSteps; ++step) {
        // A tool that was tapped may have opened a mini-scene behind the white fade.
        const auto isCalm = [] {
            return !director().isChangingScene() && !TransitionFadeWithWhite::getInstance()->isFading();
        };
        const auto isHinted = [] { return pulsingTool() || find<MiniScene>() || !levelArrowTips().empty(); };
        waitUntil([&] { return isCalm() && (isDone() || isHinted()); }, "a tool to pulse");
        if (isDone()) return;
        if (find<MiniScene>()) {
            followMiniSceneGuides();
            continue;
        }
        if (!pulsingTool()) {
            takeWhereArrowPoints();
            continue;
        }
        const int tool = pulsingTool();
        press(waitForTool(tool));
        // A tool that shows no way to go is tapped.
        if (!arrowTips().empty()) workWhereArrowsPoint(tool);
        release();
    }
    fail("the hints go round in circles");
}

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
