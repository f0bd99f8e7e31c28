/*
 * Lays out the delegate's menu items as a grid, row by row from the top left. The show function
 * sizes a view to the window below the safe area, sets its delegate and loads it; reloadData() can
 * then rebuild everything from the delegate's answers.
 */
#include "MiniGames/MiniGameScrollView.h"

#include "AppShell/AppShell.h"
#include "MiniGames/Common/Pieces.h"

using namespace engine;

namespace {

/// A finger that strays further than this presses no cell.
constexpr float kTapSlack = 5;

}  // namespace

Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate, Node* parent) {
    Layer* layer = parent->addChild(Layer::create(), 1);
    MiniGameUtil::scaleLayerToLeftbottom(layer, kMiniGameSizeDevice);
    const float width = kMiniGameSizeDevice.width;
    // The window's usable height in design units: at a design width of 320, a window of 640 by
    // 1136 without a safe area gives 568.
    const float height = width * (windowSize().height - QNSpread::getSafeAreaTop()) / windowSize().width;
    MiniGameScrollView* view = layer->addChild(make<MiniGameScrollView>(Size(width, height)));
    view->setAnchor({0, 0});
    view->setBounces(true);
    view->delegate_ = delegate;
    view->reloadData();
    return layer;
}

void MiniGameScrollView::reloadData() {
    removeAllChildren();
    const float zoom = MiniGameUtil::shouldShowHighRetinaImages() ? windowSize().width / 320 : 1;
    const Size cell = delegate_->sizeOfCellInScrollView(this) * zoom;
    const int count = delegate_->numberOfCellInScrollView(this);
    const int perRow = delegate_->numberOfCellInARow(this);
    // Rows are rounded up and one spare is added: 5 cells in 2 columns make 3 + 1 = 4 rows. The
    // delegate must not answer 0 cells per row.
    const float gridHeight = ((count + perRow - 1) / perRow + 1) * cell.height;
    setInnerSize({contentSize().width, gridHeight});
    setTouchEnabled(gridHeight > contentSize().height);

    // Items hang from their top edge, so the first row starts one cell below the inner top, in the
    // spare row's favour, and the last still ends above the bottom.
    const Vec2 first = Vec2(cell.width / 2, innerSize().height - cell.height) + arcade::designPoint(0.02f, 0.2f);
    Menu* menu = addChild(Menu::create());
    for (int index = 0; index < count; ++index) {
        MenuItem* item = menu->addChild(delegate_->itemInScrollViewAtIndex(this, index));
        item->setAnchor({0.5f, 1});
        item->setPosition(first + cell.at({index % perRow, -(index / perRow)}));
    }
    setInnerPosition({0, farthestInnerPosition().y});
}

bool MiniGameScrollView::watchMoved(const Touch& touch) {
    const Vec2 strayed = touch.location - touch.startLocation;
    return ScrollView::watchMoved(touch) || std::max(std::abs(strayed.x), std::abs(strayed.y)) > kTapSlack * sizeScale;
}
