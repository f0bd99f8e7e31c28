/*
 * Builds a table and a row of item buttons from the makeup catalogue, and puts a tapped item on
 * the girl and into storage. sceneWithGirl loads the layout and hands the girl over; onEnter then
 * fills the panels. selectedType_ ties the rest together: onTouchBegan sets it,
 * reloadBottomBarItem paints the buttons by it, and reloadPeople reads it when one is tapped.
 * Items are looked up afresh each time, so a button is linked to its item by its tag alone.
 */
#include "RestPlace/Makeup/EDMakeupScene.h"

#include "AppShell/AppShell.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(EDMakeupNode);
KB_REGISTER_READER(EDMakeupScene);

namespace {

[[maybe_unused]] const bool isInSceneRegistry = SceneRegistry::add("EDMakeupScene", EDMakeupScene::sceneWithGirl);

constexpr float kMusicVolume = 0.8f;
constexpr Color kDisabledTint(166, 166, 166);
constexpr Size kCellSize(64.5f, 100);
constexpr float kFirstButtonX = 100;
constexpr float kButtonSpacing = 160;
/// Each run of that many tags stands for one type.
constexpr int kTagsPerType = 11;
// Indexed by the layer's tag divided by kTagsPerType: tags 11 to 21 give run 1 and so type 1, and
// tag 25 gives run 2 and so type 0. From tag 55 on there is no run, and the selection stays.
constexpr int kTypeOfTagRun[] = {4, 1, 0, 2, 3};

// A type past the end of the catalogue gives an empty list, so callers need no check of their own.
// A negative type is not caught.
std::vector<MakeupItem> itemsOfType(int type) {
    MakeupDataService& catalogue = *MakeupDataService::getInstance();
    const std::vector<MakeupType> types = catalogue.getAllMakeupTypes();
    return type < std::ssize(types) ? catalogue.getAllMakeupItemsByType(types[type]) : std::vector<MakeupItem>();
}

void showIcon(Button& button, const MakeupItem& item) {
    button.setPicture(item.icon);
    // The same picture again, so that a disabled button still shows its item.
    button.setDisabledPicture(item.icon);
}

}  // namespace

void EDMakeupNode::setEnable(bool enabled) {
    enabled_ = enabled;
    setColor(enabled ? kWhite : kDisabledTint);
    find<Widget>("button")->setEnabled(enabled);
}

void EDMakeupNode::toolButtonTouched() {
    if (delegate_) delegate_->onButtonTouched(this);
}

Ref<Scene> EDMakeupScene::sceneWithGirl() {
    const Ref<Scene> made = scene();
    const Ref<GirlCharactor> girl = MakeupCharactorInterface::createMakeupcharactor(1);
    auto* editor = kb::rootOf<EDMakeupScene>(made);
    // Without a girl the scene is still returned; items can then be tapped and stored, as
    // reloadPeople checks for her.
    if (!editor || !girl) return made;
    // The panel takes ownership of her and the editor keeps a bare pointer, so she must stay in
    // the panel as long as the editor may use her.
    editor->setMakeupCharactor(editor->find("CharactorPanel")->addChild(girl));
    girl->playMakeupIntoAnimation();
    return made;
}

void EDMakeupScene::onEnter() {
    VXIAPScene::onEnter();
    QNAD::showAD(false, true, 0);
    audio::setMusicVolume(kMusicVolume);
    // The rest may run only once: makeTable removes the placeholder that it looks up, and
    // makeItemButtons would add a second row of buttons. The lines above are repeated at each
    // entry.
    if (!takeFirstEntry()) return;
    fitBackground("bg");
    makeTable();
    makeItemButtons();
}

/// A table runs downwards, so its panel is laid on its side and the cells are turned back.
void EDMakeupScene::makeTable() {
    Node* panel = find("BottomBarPanel");
    Node* placeholder = find("ListView_2");
    TableView* table = panel->addChild(TableView::create(this, placeholder->contentSize()), 0, 1);
    table->setDelegate(this);
    table->setAnchor({0, 1});
    table->setPosition(0, contentSize().height);
    // Only now can the placeholder go, since the table took its size from it.
    placeholder->removeFromParent();
    panel->setAnchor({0, 1});
    panel->setRotation(-90);
    panel->setPosition(0, 0);
}

int EDMakeupScene::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(itemsOfType(0).size());
}

Size EDMakeupScene::cellSizeForTable(TableView*) {
    return {kCellSize.width * sizeScale, kCellSize.height * sizeScale};
}

Ref<TableViewCell> EDMakeupScene::tableCellAtIndex(TableView* table, int index) {
    const Ref<TableViewCell> spare = table->dequeueCell();
    // A reused cell still has its last icon, and a newly loaded one has no delegate or turn, so
    // everything below is set in both cases.
    Ref<EDMakeupNode> cell = kb::expect<EDMakeupNode>(spare);
    if (!cell) cell = kb::loadLayout<EDMakeupNode>(EDMakeupNode::kLayout);
    if (!cell) return nullptr;
    cell->setDelegate(this);
    // Cancels the panel's -90 degrees, so the icon stands upright.
    cell->setRotation(90);
    showIcon(*cell->find<Button>("toolButton"), itemsOfType(0).at(index));
    return cell;
}

void EDMakeupScene::makeItemButtons() {
    auto* view = find<ScrollView>("ScrollView_2");
    const float height = view->contentSize().height;
    const int count = static_cast<int>(itemsOfType(0).size());
    for (int index = 0; index < count; ++index) {
        // The index is passed as the tag, by which reloadPeople finds the item.
        Button* button = itemButtons_.emplace_back(view->addChild(Button::create(), 0, index));
        button->setPosition(kFirstButtonX + kButtonSpacing * index, height / 2);
        button->setOnClick([this](Widget* sender) { reloadPeople(sender); });
    }
    // With 3 buttons, centred at 100, 260 and 420, the inner width is 580, which leaves one
    // spacing after the last centre.
    view->setInnerSize({kFirstButtonX + kButtonSpacing * count, height});
    reloadBottomBarItem();
}

/// There are as many buttons as the first type has items. Those that the selected type has no item for keep what
/// they showed.
void EDMakeupScene::reloadBottomBarItem() {
    const std::vector<MakeupItem> items = itemsOfType(selectedType_);
    // The shorter of the two lists sets the limit: with 8 buttons and 5 items, the first 5 are
    // repainted.
    for (size_t index = 0; index < std::min(items.size(), itemButtons_.size()); ++index) {
        showIcon(*itemButtons_[index], items[index]);
    }
}

void EDMakeupScene::reloadPeople(Widget* sender) {
    const std::vector<MakeupItem> items = itemsOfType(selectedType_);
    if (sender->tag() >= std::ssize(items)) return;  // Such a button has no item of this type.
    if (girl_) girl_->changeMakeupItem(items[sender->tag()]);
    MakeupDataService::getInstance()->setUserMakeupItem(items[sender->tag()]);
}

bool EDMakeupScene::onTouchBegan(const Touch&) {
    const int tagRun = tag() / kTagsPerType;
    if (tagRun >= 0 && tagRun < std::ssize(kTypeOfTagRun)) selectedType_ = kTypeOfTagRun[tagRun];
    reloadBottomBarItem();
    return true;
}
