/*
 * Offers the two fill pens as buttons and passes the picked one to the handler given at
 * construction. A tap moves the check mark, reports the type and then closes; the close button
 * reports nothing.
 */
#include "Coloring/Page/ColorinPenPopLayer.h"

#include "Coloring/Common/Pieces.h"

using namespace engine;
using namespace PictorDraw;
using enum ColorinFillPenType;

ColorinPenPopLayer::ColorinPenPopLayer(Handler onChoice) : onChoice_(std::move(onChoice)) {
    const Vec2 center = contentSize().center();
    const Rect panel = addAt(this, picture("coloring/ui/coloring_tcbg.png"), center)->boundingBox();
    addAt(this, make<StarsBar>(), {center.x, panel.maxY() - 16});
    Menu* menu = addAt(this, Menu::create(), center);
    crayonButton_ = addAt(menu, makeButton(Crayon, "coloring/ui/coloring_lbxz.png"), {}, "crayonButton");
    canButton_ = addAt(menu, makeButton(Can, "coloring/ui/coloring_bsxz.png"), {}, "canButton");
    // Both buttons were added at the origin and get their places here.
    menu->arrangeInRow(20);
    addAt(this, closeButton([this] { closeWithAnim(); }), {panel.maxX() - 5, panel.maxY() - 5});
}

Ref<MenuItem> ColorinPenPopLayer::makeButton(ColorinFillPenType type, const char* file) {
    const auto face = [=] { return stack({picture("coloring_lbxzd.png"), picture(file)}); };
    const auto button = MenuItem::create(face(), stack({scaled(face(), 1.1f)}), [=, this](MenuItem*) {
        setFillBoardPenType(type);
        report(onChoice_, type);
        closeWithAnim();
    });
    // The checked look is simply the disabled image, so the mark follows the enabled state and
    // needs no flag of its own.
    button->setDisabledImage(stack({face(), shifted(picture("coloring_xzg.png"), {30, -20})}));
    return button;
}

// Disabling one pen enables the other, so a single call moves the mark.
void ColorinPenPopLayer::setFillBoardPenType(ColorinFillPenType type) {
    crayonButton_->setEnabled(type != Crayon);
    canButton_->setEnabled(type != Can);
}

void ColorinPenPopLayer::closeWithAnim() {
    closeDropDown(this);
}
