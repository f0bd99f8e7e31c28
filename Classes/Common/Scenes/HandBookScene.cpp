/*
 * Lists the handbook's entries in a table and starts the one that is tapped. HandBookService
 * supplies each row's data, its lock state and the scene to play, while the row reports taps
 * through its delegate. The title ties these together: it is read back from the tapped row's label
 * and looked up in the service. The scene also owns the flag by which activities know they were
 * started here, set on entering and cleared on closing.
 */
#include "Common/Scenes/HandBookScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/CommonInstructionScene.h"
#include "Progress/GameDataService.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(HandBookNode);
KB_REGISTER_READER(HandBookScene);
REGISTER_DEV_SCENE(HandBookScene);

namespace {

constexpr int kContainerTag = 2;
constexpr int kRowsInView = 6;
constexpr float kMusicVolume = 0.8f;
constexpr float kCloseDelay = 0.6f;
constexpr char kCloseTimer[] = "delayCloseCallback";
constexpr Color kLockedTint(226, 224, 234);
constexpr int kLockedIconOpacity = 150;

HandBookService& handBook() {
    return *HandBookService::getInstance();
}

}  // namespace

// Must set every visible part, since a recycled cell still shows its previous row.
void HandBookNode::showEntry(const HandBookData& entry) {
    find<Sprite>("pic")->setTexture(entry.icon);
    find<Label>("description")->setText(entry.title);
    setEnable(handBook().isHandBookNodeUnlockAtNo(entry.no));
    // The mark needs both conditions, so a locked entry never shows it.
    markNew(enabled_ && handBook().isHandBookNodeAtNoDirty(entry.no));
}

std::string HandBookNode::title() {
    return find<Label>("description")->text();
}

void HandBookNode::setEnable(bool enabled) {
    enabled_ = enabled;
    setColor(enabled ? kWhite : kLockedTint);
    find<Button>("button")->setEnabled(enabled);
    Sprite* icon = find<Sprite>("pic");
    icon->setGray(!enabled);
    icon->setOpacity(enabled ? 255 : kLockedIconOpacity);
    setShown("playSign", enabled);
    setShown("lockSign", !enabled);
}

void HandBookNode::markNew(bool isNew) {
    Node* mark = find("new");
    // A recycled cell may be in the middle of a pulse, so the action is stopped and the scale
    // reset before the mark is shown or hidden.
    mark->stopAllActions();
    mark->setScale(1);
    mark->setVisible(isNew);
    // One round takes 1.4 seconds: 0.2 growing, 0.2 shrinking and 1 at rest.
    if (isNew) mark->run(act::forever(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1), act::delay(1))));
}

void HandBookNode::onPlayButton() {
    if (delegate_) delegate_->onButtonTouched(this);
}

Ref<Scene> HandBookScene::scene() {
    return kb::sceneAround(kb::KBCSLoader::createNodeWithSafeAreaSize(kLayout));
}

void HandBookScene::onEnter() {
    VXIAPScene::onEnter();
    QNAD::showAD(false, true, 0);
    audio::setMusicVolume(kMusicVolume);
    if (takeFirstEntry()) {
        kb::KBUIHelper::fixNodeToFullScreen(find("bg"));
        makeTable();
    }
    // Set on each entry, not just the first, so it holds again whenever the player comes back to
    // the list.
    progress().setEnterFromHandBook(true);
}

void HandBookScene::onExit() {
    VXIAPScene::onExit();
    handBook().cleanAllHandBookNode();
}

void HandBookScene::makeTable() {
    Node* container = childByTag(kContainerTag);
    Node* placeholder = kb::find(container, "ListView");
    const Size view = placeholder->contentSize();
    // Six rows fill the view: a placeholder 600 high gives rows of 100.
    cellSize_ = {view.width, view.height / kRowsInView};
    TableView* table = container->addChild(TableView::create(this, view));
    table->setAnchor({0, 0});
    // The table is placed by its left edge, hence the shift by half a width from the placeholder's
    // position.
    table->setPosition(placeholder->position() - Vec2(view.width / 2, 0));
    // Removed last, because its size and position are read above.
    placeholder->removeFromParent();
}

int HandBookScene::numberOfCellsInTableView(TableView*) {
    return handBook().getHandBookDataCount();
}

Ref<TableViewCell> HandBookScene::tableCellAtIndex(TableView* table, int index) {
    const Ref<TableViewCell> spare = table->dequeueCell();
    Ref<HandBookNode> cell = kb::expect<HandBookNode>(spare);
    // A new row is loaded only when the table has no spare one to offer.
    if (!cell) cell = kb::loadLayout<HandBookNode>(HandBookNode::kLayout, cellSize_);
    if (!cell) return nullptr;
    cell->setDelegate(this);
    cell->showEntry(handBook().getDataAtIndex(index));
    return cell;
}

void HandBookScene::onButtonTouched(HandBookNode* cell) {
    kb::playTouchSound();
    const HandBookData& entry = handBook().getDataByTitle(cell->title());
    const NextSceneData next = handBook().getNextSceneDataByTitle(entry.title);
    director().pushScene(
        CommonInstructionScene::scene(entry.title, Sprite::create(entry.introResources), next.factory, next.push));
}

/// Each tap starts the delay again, so the handbook closes after the last one.
void HandBookScene::onCloseCallback() {
    kb::playTouchSound();
    playAnimation("close");
    scheduleOnce(kCloseTimer, kCloseDelay, [this] { delayCloseCallback(); });
}

void HandBookScene::delayCloseCallback() {
    // Cleared before the next scene is made, so that an activity there counts for the day again.
    progress().setEnterFromHandBook(false);
    const NextSceneData next = handBook().getNextSceneDataByTitle(HandBookService::kSceneAfterClosing);
    // Without a scene to go to, the handbook is popped and the one beneath it returns.
    if (next.factory) {
        director().replaceScene(next.factory());
    } else {
        director().popScene();
    }
    JSBCommonFunctions::getInstance()->setMopubBanner(true);
}
