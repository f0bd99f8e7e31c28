/*
 * Shows many equal rows with few cells. Each scroll works out which rows are in view, sets the
 * cells of the others aside as spares and asks the source for the missing ones, which it may fill
 * from dequeueCell. Nothing appears before reloadData has read the row height and count.
 */
#include "Engine/Widgets/TableView.h"

namespace engine {

Ref<TableView> TableView::create(TableViewDataSource* source, Size viewSize) {
    auto table = make<TableView>(source, viewSize);
    table->reloadData();
    return table;
}

TableView::TableView(TableViewDataSource* source, Size viewSize) : ScrollView(viewSize), source_(source) {
    setBounces(true);
}

void TableView::reloadData() {
    // An empty range, so every cell becomes a spare.
    keepOnlyCells(0, -1);
    rowHeight_ = source_->cellSizeForTable(this).height;
    // Without a height there are no rows, and a count of 0 keeps callers from dividing by the
    // height in rowAt.
    rowCount_ = rowHeight_ > 0 ? source_->numberOfCellsInTableView(this) : 0;
    // This ends in onScrolled, which fills the view even if the position stays the same.
    setInnerSize({0, rowCount_ * rowHeight_});
}

Ref<TableViewCell> TableView::dequeueCell() {
    if (spareCells_.empty()) return nullptr;
    auto cell = std::move(spareCells_.back());
    spareCells_.pop_back();
    return cell;
}

TableViewCell* TableView::cellAt(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

int TableView::rowAt(float innerY) const {
    // Rows count down from the top while y points up: with height 500 and rows of 50, y 120 gives
    // 7.6 and so row 7. Rounding down makes a point above the top -1 and not row 0.
    return static_cast<int>(std::floor((innerSize().height - innerY) / rowHeight_));
}

void TableView::onScrolled() {
    if (rowCount_ == 0) return;
    const int first = std::max(rowAt(contentSize().height - innerPosition().y), 0);
    const int last = std::min(rowAt(-innerPosition().y), rowCount_ - 1);
    // Goes before the loop, so that the source can reuse the cells that have just left.
    keepOnlyCells(first, last);
    for (int index = first; index <= last; ++index) {
        if (!cells_.contains(index)) addCell(index);
    }
}

void TableView::addCell(int index) {
    // A null is stored too, so the source is not asked for that row again while it stays in view.
    const auto cell = cells_[index] = source_->tableCellAtIndex(this, index);
    if (!cell) return;
    cell->index_ = index;
    cell->setAnchor({0, 0});
    cell->setPosition(0, innerSize().height - (index + 1) * rowHeight_);
    cell->setVisible(true);
    // A reused cell never left the inner node, so only a new one is added.
    if (cell->parent() != inner()) addChild(cell);
}

// A spare cell is hidden and not removed: the drag may have begun on one of its buttons, which must hear the rest.
void TableView::keepOnlyCells(int first, int last) {
    std::erase_if(cells_, [&](const auto& row) {
        const auto& [index, cell] = row;
        if (index >= first && index <= last) return false;
        if (cell) {
            cell->index_ = -1;
            cell->setVisible(false);
            spareCells_.push_back(cell);
        }
        return true;
    });
}

void TableView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    if (!delegate_ || rowCount_ == 0 || !isHit(touch.location)) return;
    // A tap below the last row or on an empty one finds null and is ignored.
    if (auto* cell = cellAt(rowAt(inner()->toLocal(touch.location).y))) delegate_->tableCellTouched(this, cell);
}

}  // namespace engine
