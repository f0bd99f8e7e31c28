// The list of the town's activities, from which those that are unlocked can be played again.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Engine/Widgets/TableView.h"
#include "Progress/HandBookService.h"
#include "Toolkit/Base/LayoutBacked.h"

// Declares the handbook's list and its rows, which talk through a small delegate interface. The
// scene is both the table's data source and the delegate of the rows: it fills a cell with
// showEntry, and the cell hands itself back when its play button is tapped. Rows are reused, so a
// cell stands for an entry only until it is filled again.
class HandBookNode;

class HandBookNodeDelegate {
public:
    virtual ~HandBookNodeDelegate() = default;
    virtual void onButtonTouched(HandBookNode* cell) = 0;
};

/// One row of the list.
class HandBookNode : public kb::LayoutBacked<HandBookNode, engine::TableViewCell> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/Pack/HandBookScene/HandBookNode.csb";

    // Ties the callback name used by the layout to the method.
    HandBookNode() { answerClicks({{"onPlayButton", &HandBookNode::onPlayButton}}); }

    HandBookNodeDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HandBookNodeDelegate* delegate) { delegate_ = delegate; }
    bool getEnable() const { return enabled_; }
    /// A cell that is not enabled is gray, and its button does nothing.
    void setEnable(bool enabled);

    void showEntry(const HandBookData& entry);
    // Read from the label, so it is meaningful only after showEntry has filled the row.
    std::string title();

private:
    void markNew(bool isNew);
    void onPlayButton();

    // Not owned; the scene sets itself here on each cell it hands to the table.
    HandBookNodeDelegate* delegate_ = nullptr;
    bool enabled_ = true;
};

class HandBookScene : public kb::LayoutBacked<HandBookScene, VXIAPScene>,
                      public engine::TableViewDataSource,
                      public HandBookNodeDelegate {
public:
    static constexpr char kLayout[] = "Ccs/Extension/Pack/HandBookScene/HandBookScene.csb";
    static engine::Ref<engine::Scene> scene();

    HandBookScene() { answerClicks({{"onCloseButton", &HandBookScene::onCloseCallback}}); }

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return cellSize_; }
    engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, int index) override;
    void onButtonTouched(HandBookNode* cell) override;

private:
    void onEnter() override;
    void onExit() override;
    void makeTable();
    void onCloseCallback();
    void delayCloseCallback();

    // Computed by makeTable before it creates the table, which asks for it through
    // cellSizeForTable.
    engine::Size cellSize_;
};
