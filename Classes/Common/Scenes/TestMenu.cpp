/*
 * Shows a table of fixed entries and opens the scene named by the tapped one. Each row's index is
 * also its index in kEntries, which supplies the row count, the label and the scene name. The name
 * is resolved through SceneRegistry at the time of the tap.
 */
#include "Common/Scenes/TestMenu.h"

#include "AppShell/Scenes/SceneRegistry.h"
#include "Engine/Engine.h"
#include "Engine/Graphics/Label.h"

using namespace engine;

REGISTER_DEV_SCENE(TestMenu);

namespace {

constexpr int kTableTag = 1;
constexpr int kLabelTag = 1;
constexpr float kLabelFontSize = 40;
constexpr Vec2 kLabelPosition{240, 20};

struct Entry {
    const char* label;
    const char* scene;
    /// Such a scene needs the menu beneath it.
    bool popsItself = false;
};

constexpr Entry kEntries[] = {
    {"BowelMazeEnter", "BowelMazeGameScene"},        {"NoseMazeEnter", "NoseMazeGameScene"},
    {"KeyPuzzleEnter", "KeyPuzzleGameScene", true},  {"EarPuzzleEnter", "EarPuzzleGameScene"},
    {"MakeJuiceEnter", "JuiceMakerGameScene", true},
};

}  // namespace

Ref<Scene> TestMenu::scene() {
    return Scene::createWith(create());
}

bool TestMenu::init() {
    if (!VXIAPScene::init()) return false;
    addChild(TableView::create(this, windowSize()), 0, kTableTag)->setDelegate(this);
    return true;
}

int TestMenu::numberOfCellsInTableView(TableView*) {
    return std::size(kEntries);
}

Ref<TableViewCell> TestMenu::tableCellAtIndex(TableView* table, int index) {
    Ref<TableViewCell> cell = table->dequeueCell();
    if (!cell) {
        cell = TableViewCell::create();
        // The label is added once per cell and found again by its tag when the cell is reused.
        cell->addChild(Label::create("", "Marker Felt", kLabelFontSize), 0, kLabelTag)->setPosition(kLabelPosition);
    }
    Label* label = cell->childByTag<Label>(kLabelTag);
    label->setText(kEntries[index].label);
    label->setName(kEntries[index].label);
    return cell;
}

void TestMenu::tableCellTouched(TableView*, TableViewCell* cell) {
    const Entry& entry = kEntries[cell->index()];
    const auto next = SceneRegistry::create(entry.scene);
    // An unresolved name leaves the menu open. A scene that pops itself is pushed, so that the
    // menu is there to return to; the others replace it.
    if (next) entry.popsItself ? director().pushScene(next) : director().replaceScene(next);
}
