/*
 * Offers the stamps in a grid where the position of a cell is also the index of its stamp file. A
 * tapped cell is reported to the listener, and then the menu closes.
 */
#include "Coloring/Draw/DrawStampsMenu.h"

#include "Coloring/Common/Pieces.h"
#include "Coloring/ResourcesLoader.h"

using namespace engine;
using namespace PictorDraw;

namespace {

constexpr float kStampScale = 0.45f;
constexpr int kColumns = 4;

}  // namespace

DrawStampsListLayer::DrawStampsListLayer(Size size) : ButtonGroup(size, "cell", kFirstCellTag) {
    for (int i = 0; i < std::ssize(resources().getStampFiles()); ++i) {
        // Called once for each look of the cell, as the two stacks cannot share one child node.
        const auto stamp = [i] { return scaled(stampPicture(i), kStampScale); };
        addButton(stack({picture("draw_xkd.png"), stamp()}),
                  stack({picture("draw_xjd.png"), shifted(stamp(), {0, -1})}));
    }
    setLayout(kColumns);
}

DrawStampsMenu::DrawStampsMenu()
    : DrawMenu({"DrawResources/ui/draw_uibg2.png", "Stamp", 40_s, 22_s, 4_s, {15_s, 5_s}}) {
    grid_ = addToPanel(make<DrawStampsListLayer>(Size(260_s, 280_s)), panelHeight() / 2 + 6_s);
    grid_->setValueChangedSelector([this] {
        // The report must come first: the drawing board takes the index from it and builds the
        // brush on close, and in the reverse order it would get the previous stamp.
        report(stampChangedSelector_);
        closeButtonPressedCallback();
    });
}
