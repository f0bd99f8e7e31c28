// A vertical scroll view of equal rows, filled from the top down. Only the rows in view have cells.
#pragma once

#include <map>
#include <vector>

#include "Engine/Widgets/ScrollView.h"

namespace engine {

class TableView;

/// Is placed by the lower left corner of its row.
class TableViewCell : public Node {
public:
    static Ref<TableViewCell> create() { return make<TableViewCell>(); }
    /// The row that it shows, or -1.
    int index() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size cellSizeForTable(TableView* table) = 0;
    /// Fills a cell from `dequeueCell`, or a new one. Null leaves the row empty.
    virtual Ref<TableViewCell> tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    /// A tap that no widget of the cell took.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
};

class TableView : public ScrollView {
public:
    /// Loads the rows at once. The source and the delegate outlive the table.
    static Ref<TableView> create(TableViewDataSource* source, Size viewSize);
    TableView(TableViewDataSource* source, Size viewSize);

    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    void reloadData();
    /// A cell that has left the view, or null.
    Ref<TableViewCell> dequeueCell();
    /// Null for a row that is not in view.
    TableViewCell* cellAt(int index) const;

protected:
    void onScrolled() override;
    void onTouchEnded(const Touch& touch) override;

private:
    int rowAt(float innerY) const;
    void addCell(int index);
    void keepOnlyCells(int first, int last);

    TableViewDataSource* source_;
    TableViewDelegate* delegate_ = nullptr;
    int rowCount_ = 0;
    float rowHeight_ = 0;
    std::map<int, Ref<TableViewCell>> cells_;
    std::vector<Ref<TableViewCell>> spareCells_;
};

}  // namespace engine
