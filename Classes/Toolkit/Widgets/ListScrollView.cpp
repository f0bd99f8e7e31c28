/*
 * Fills a scroll view with the cells a data source hands out, row by row from the top left. The
 * constructor adds no cells; reloadData does, and it has to run again when the data changes,
 * discarding the old cells and measuring afresh.
 */
#include "Toolkit/Widgets/ListScrollView.h"

#include "Toolkit/Base/Screen.h"

using namespace engine;

namespace kb {
namespace {

constexpr float kLeftMargin = 6;

}  // namespace

Ref<UILayer> ListScrollView::showListScrollView(ListScrollViewInterface* source, Size size) {
    auto layer = UILayer::create();
    layer->setAnchor({0, 0});
    layer->addChild(make<ListScrollView>(source, size))->reloadData();
    return layer;
}

ListScrollView::ListScrollView(ListScrollViewInterface* source, Size size) : ScrollView(size), source_(source) {
    setBounces(true);
}

void ListScrollView::reloadData() {
    removeAllChildren();
    const Size slot = source_->cellSize(this);
    const int count = source_->numberOfCells(this);
    const int columns = std::max(source_->numberOfColumns(this), 1);
    // Rounds up, so a partly filled last row gets its full height: 7 cells in 3 columns make (7 +
    // 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const auto margins = source_->listMargins(this);
    setInnerSize({contentSize().width, rows * slot.height + margins.top + margins.bottom});

    for (int index = 0; index < count; ++index) {
        const auto cell = source_->cellAtIndex(this, index);
        if (!cell) continue;
        // Rows count down from the top edge. The integer division comes first: with 3 columns,
        // cells 3 to 5 share row 1.
        const float rowTop = innerSize().height - margins.top - index / columns * slot.height;
        cell->setPosition((index % columns + 0.5f) * slot.width + kLeftMargin * kb::scale,
                          rowTop - cell->contentSize().height / 2);
        addChild(cell);
    }
}

}  // namespace kb
