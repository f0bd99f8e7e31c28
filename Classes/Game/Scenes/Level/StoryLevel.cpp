/*
 * Drives a story level through its numbered steps. Entering a step looks up its row in the scene's
 * table, swaps the pictures, and then replaces the tools through a chain of bar callbacks: remove
 * the old, add and show the new, make them pulse. The bar reports picks, matches and releases by
 * tool id, and these are turned into `LevelTool` values for the level's own handlers. The present
 * row, the target root and the list of done targets are shared by these paths.
 */
#include "Game/Scenes/Level/StoryLevel.h"

#include "AppShell/AppShell.h"

using namespace engine;

namespace kb {
namespace {

constexpr int kStickerCorner = 4;

// A scene without a step table gives null, which `enterStep` logs in the same way as a missing
// row.
StepTable* stepTableOf(eSceneID scene) {
    DataManager& tables = *DataManager::getInstance();
    switch (scene) {
        case eSceneID::ChangeClothes:
            return tables.getChangeClothesDataTable();
        case eSceneID::FaceSpa:
            return tables.getFaceSpaDataTable();
        case eSceneID::BackSpa:
            return tables.getBackSpaDataTable();
        case eSceneID::FootSpa:
            return tables.getFootSpaDataTable();
        case eSceneID::HairSalon:
            return tables.getHairSalonDataTable();
        case eSceneID::GoHomeChangeClothes:
            return tables.getGoHomeChangeClothesDataTable();
        default:
            return nullptr;
    }
}

int rowIdOf(const LevelPlan& plan, int status) {
    // Statuses count from 1 and the vector from 0. With rows {5, 0, 7}, status 1 gives 5, status 2
    // gives 0, status 3 gives 7 and status 4 gives 0. A result of 0 means that the step has no
    // row.
    return status >= 1 && status <= std::ssize(plan.stepRows) ? plan.stepRows[status - 1] : 0;
}

}  // namespace

void StoryLevel::initWithCSFile() {
    // Only a developer who opens a level by name gets here without a role.
    if (story::player().getRoleType() == Role::None) story::player().setRoleType(Role::Woman);
    role_ = story::player().getRoleType();
    KBUIHelper::fixNodeWithContentMode(find(plan().background), this, plan().backgroundFit);
    bar_ = addChild(loadLayout<ToolsBarLayer>(ToolsBarLayer::kLayout, windowSize()));
    if (!bar_) return;
    // The delegate and the role are set before `initUIElements`, which enters the first step and
    // so already uses the bar.
    bar_->setDragToRectToolDelegate(this);
    initUIElements();
    playAnimation(plan().opening);
    // This begins the mission once, at loading; otherwise `onEnter` does so at every entry.
    if (plan().beginsMissionOnce) story::beginMission(story::Stage::Play);
}

void StoryLevel::onEnter() {
    VXIAPScene::onEnter();
    QNADManager::showBanner(true, true, QNAnalytics::getToken(TrackLevelSceneBanner, story::currentLevel()));
    QNADManager::showMCAdStickee(true, plan().placement, kStickerCorner);
    if (!plan().beginsMissionOnce) story::beginMission(story::Stage::Play);
}

/// A tool that works by itself may be sounding when the arcade opens.
void StoryLevel::onExit() {
    VXIAPScene::onExit();
    for (const audio::Effect& effect : audio::activeEffects()) {
        // Only looping sounds are stopped; a short effect may play out.
        if (effect.loop) audio::stopEffect(effect.id);
    }
}

void StoryLevel::showPart(std::string_view name, bool shown) const {
    if (Node* node = part(name)) node->setVisible(shown);
}

// Steps.

void StoryLevel::setStatus(int status) {
    bar_->removeArrow();
    status_ = status;
    // Targets count as done for one status only, so the next step can treat the same nodes again.
    clearDoneTargets();
}

void StoryLevel::enterStep(int status) {
    setStatus(status);
    const int rowId = rowIdOf(plan(), status);
    // Without a row the status has changed, but the pictures, the tools and `row_` stay as they
    // were.
    if (rowId == 0) return;
    StepTable* table = stepTableOf(plan().scene);
    const StepData* row = table ? table->find(rowId) : nullptr;
    if (!row) return story::logAssertion(plan().source, "enterStep", format("the step table has no row %d", rowId));
    // The row is kept in a member because the bar's callbacks read it after this method may have
    // returned.
    row_ = row;
    showPicturesOf(*row);
    refreshToolsBar();
}

/// The rows of the clothes levels name no pictures.
void StoryLevel::showPicturesOf(const StepData& row) {
    auto* background = find<Sprite>(plan().background);
    const std::string& scenery = row.getSceneBG();
    // An empty name keeps the present scenery, and a name that already shows is not loaded again.
    if (background && !scenery.empty() && background->file() != scenery) background->setTexture(scenery);
    const std::string& shelf = row.getToolsBarBG();
    if (!shelf.empty() && bar_->getToolsBarBGName() != shelf) bar_->setToolsBarBG(shelf);
}

void StoryLevel::refreshToolsBar() {
    // The new tools are added from the callback, once the bar has dealt with the old ones.
    bar_->removeFunctions([this] { addNewTools(); });
}

void StoryLevel::addNewTools() {
    // The table holds the ids as text, so "12" becomes tool 12.
    for (const std::string& id : row_->functionList) bar_->addFunction(std::atoi(id.c_str()), targetRoot_);
    bar_->showFunctions([this] { enterFunctionCallBack(); });
}

void StoryLevel::enterFunctionCallBack() {
    const bool isChoice = std::ranges::count(plan().choiceRows, row_->id()) > 0;
    for (const std::string& id : row_->functionList) {
        pulse(std::atoi(id.c_str()));
        // A plain step pulses only its first tool: of "3", "4" and "5", just 3. The level brings
        // in the others, for instance with `handOver`. A choice row pulses all three.
        if (!isChoice) break;
    }
}

// Tools.

LevelTool StoryLevel::tool(int id, const char* operation) const {
    const LevelTool found(bar_->getDragNode(id), story::toolRow(id));
    if (!found) story::logAssertion(plan().source, operation, format("tool %d has no row or is not on the bar", id));
    // A missing tool is returned all the same. It tests false, so callers can either check it or
    // call its methods without effect.
    return found;
}

void StoryLevel::pulse(int id, bool withStar) {
    bar_->setFunctionHeartBeat(id, targetRoot_, withStar);
}

// Passes the work on within a step. The finished tool keeps its present picture, which `advance`
// would reset.
void StoryLevel::handOver(const LevelTool& done, int nextId) {
    done.finish();
    bar_->removeArrow();
    pulse(nextId);
}

void StoryLevel::advance(const LevelTool& done, int status, int nextId) {
    LevelTool::stopSound();
    // The tool is put away before the step changes, while its icon is still on the bar.
    done.putAway();
    enterStep(status);
    // When the new step has no row the old tools stay and nothing else would make one pulse, so
    // the next tool is named here.
    pulse(nextId);
}

void StoryLevel::pickTool(int id) {
    const LevelTool picked = tool(id, "pickTool");
    if (!picked) return;
    bar_->arrowVisible(true);
    onPick(picked);
}

void StoryLevel::toolMatch(int id, Node* target) {
    const LevelTool matched = tool(id, "toolMatch");
    // One move reports every target that it overlaps, also after the first of them has frozen the tool.
    if (matched && target && !matched.drag()->bLocked) onMatch(matched, *target);
}

void StoryLevel::resetTool(int id, float) {
    const LevelTool released = tool(id, "resetTool");
    if (!released) return;
    bar_->arrowVisible(false);
    onRelease(released);
}

bool StoryLevel::isDone(const Node& target) const {
    // Targets are compared by address, so two nodes with equal names still count as two.
    return std::ranges::count(doneTargets_, &target) > 0;
}

bool StoryLevel::markDone(Node& target) {
    if (isDone(target)) return false;
    doneTargets_.push_back(&target);
    return true;
}

bool StoryLevel::treatsNew(Node& target) {
    // A move reports its target again and again; a true result comes only the first time, so a
    // level can hang its one-time effects on it.
    if (!markDone(target)) return false;
    bar_->removeArrow(&target);
    return true;
}

}  // namespace kb
