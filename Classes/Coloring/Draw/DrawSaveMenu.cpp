/*
 * Puts two captioned buttons side by side in a small panel, each of which passes its tap to the
 * callback set for it.
 */
#include "Coloring/Draw/DrawSaveMenu.h"

#include "Coloring/Common/Pieces.h"

using namespace engine;
using namespace PictorDraw;

DrawSaveMenu::DrawSaveMenu() : DrawMenu({"coloring/ui/draw_uibg1.png", "Save and share", 50_s, 34_s, 4_s, {5_s, 5_s}}) {
    addButton("draw_fx1.png", "Album", -1, saveToAlbumSelector_);
    addButton("draw_fx4.png", "Mail", 1, shareWithMailSelector_);
}

void DrawSaveMenu::addButton(const char* icon, const char* caption, int side, const MenuCallback& callback) {
    const float gap = 20_s;
    const Ref<Node> face = stack({picture("draw_fxbg.png"), picture(icon)});
    const float halfWidth = face->contentSize().width / 2;
    addAt(face, Label::create(translated(caption), "ArialMT", 14_s), {halfWidth, -12_s});
    // The gap is kept on both sides of the middle: a face 60 wide with a gap of 20 has its centre
    // 50 to the left or right.
    ControlButton* button = addToPanel(ControlButton::create(face), panelHeight() / 2 + gap, side * (gap + halfWidth));
    button->setName(caption);
    // Captured by reference because the member is still empty during construction; the tap then
    // finds whatever the setter stored later. The argument must therefore be a member, not a
    // temporary.
    button->setOnClick([&callback] { report(callback); });
}
