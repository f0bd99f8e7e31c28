/*
 * Builds the scene for one story level and carries it to its end. `scene` loads the layout and
 * looks up the level's row, and `initWithCSFile` finds the nodes that the later steps use. From
 * there control passes from button to button: `showCommonUI` wires the done button, whose handler
 * opens the display and wires its next button, and that one leaves for the drama named by the row.
 */
#include "Game/Checkpoint/CheckpointBase.h"

#include "AppShell/AppShell.h"
#include "AppShell/Scenes/SceneRegistry.h"
#include "Common/Layers/Effects.h"
#include "Game/UICommon/DisplayInterface/DisplayInterface.h"
#include "Toolkit/Base/SceneManager.h"
#include "Toolkit/Data/DataManager.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace kb {

KB_REGISTER_READER(CheckpointBase);

namespace {

/// What the frame lacked, by the number that its log lines have always given it.
enum class Missing { Table = 35, Row = 39, Node = 74 };

void logMissing(const char* function, Missing what) {
    log::error("%s function:%s line:%d", "Classes/Game/Checkpoint/CheckpointBase", function, static_cast<int>(what));
}

/// A level that the table holds, for a developer to open the frame by name.
constexpr int kSampleCheckpoint = 2004;

[[maybe_unused]] const bool isInSceneRegistry =
    SceneRegistry::add("CheckpointBase", [] { return CheckpointBase::scene(kSampleCheckpoint); });

}  // namespace

// The row stays null when the table is missing or has no such id, and each case logs its own
// number. `displayNextCallBack` allows for that null. A layout that fails to load gives a null
// scene instead.
Ref<Scene> CheckpointBase::scene(int checkpointID) {
    const auto level = loadLayout<CheckpointBase>(kLayout, windowSize());
    if (!level) return nullptr;
    CheckpointDataTable* table = DataManager::getInstance()->getCheckpointDataTable();
    level->checkpoint_ = table ? table->getCheckpointData(checkpointID) : nullptr;
    if (!table) logMissing("scene", Missing::Table);
    if (table && !level->checkpoint_) logMissing("scene", Missing::Row);
    return sceneAround(level);
}

// One log line covers all three nodes, so it does not tell which is missing. Without the main
// panel there is nothing to add the tools bar to, and `toolsBar_` stays null.
void CheckpointBase::initWithCSFile() {
    commonUI_ = KBUIHelper::seekNodeByName(this, "UICommonNode");
    display_ = dynamic_cast<DisplayInterface*>(KBUIHelper::seekNodeByName(this, "Display"));
    Node* mainPanel = KBUIHelper::seekNodeByName(this, "MainPanel");
    if (!commonUI_ || !display_ || !mainPanel) logMissing("initWithCSFile", Missing::Node);
    if (!mainPanel) return;
    mainPanel->addChild(KBCSLoader::createNodeWithVisibleSize("FaceSpaScene.csb"));
    toolsBar_ = mainPanel->addChild(KBCSLoader::createNodeWithVisibleSize("Ccs/CommonUI/CommonToolsBarLayer.csb"));
    if (toolsBar_) toolsBar_->setPosition(0, 0);
}

void CheckpointBase::showCommonUI() {
    auto* done = kb::find<Button>(commonUI_, "nextButton");
    if (!done) return;
    springIn(done);
    done->setOnClick([this] { doneBtnCallBack(); });
}

void CheckpointBase::doneBtnCallBack() {
    QNADManager::showBanner(false, true, "");
    SoundManager::getInstance()->playButtonSound();
    if (toolsBar_) toolsBar_->setVisible(false);
    commonUI_->setVisible(false);
    if (!display_) return;
    display_->showDisplayLayer(false);
    if (Button* next = display_->getNextButton()) next->setOnClick([this] { displayNextCallBack(); });
}

void CheckpointBase::displayNextCallBack() {
    SoundManager::getInstance()->playButtonSound();
    // Without a row there is no next drama to ask for, so the player goes back to the start scene.
    if (!checkpoint_) return SceneManager::getInstance()->replaceSceneByID(eSceneID::Start);
    SceneManager::getInstance()->replaceSceneByID(eSceneID::Drama, checkpoint_->getNextDramaID());
}

void CheckpointBase::closeRatingLayerCallBack() {
    SoundManager::getInstance()->playButtonSound();
}

}  // namespace kb
