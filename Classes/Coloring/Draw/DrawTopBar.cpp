/*
 * Builds a bar of six buttons and gives each a resting face and a second face, each with an icon
 * at its own scale. The constructor first adds the buttons and then dresses them; the pen and
 * stamp go through the same reload methods that later swap their icons. The bar handles no touches
 * itself: its getters hand out the buttons, and setSelectedButtonType marks the tool in use.
 */
#include "Coloring/Draw/DrawTopBar.h"

#include "Coloring/Common/Pieces.h"
#include "Coloring/Draw/Pens.h"

using namespace engine;
using namespace PictorDraw;

namespace {

/// A button's face and the scale of its icon, at rest and in its second state.
struct Look {
    const char* face;
    float iconScale;
    ControlState activeState;
    const char* activeFace;
    float activeIconScale;
};

constexpr Look kBackLook{"draw_zfh1.png", 1, ControlState::Highlighted, "draw_zfh2.png", 0.9f};
constexpr Look kToolLook{"draw_zjt1.png", 0.7f, ControlState::Selected, "draw_zjtd.png", 1};
constexpr Look kStampLook{"draw_zjt1.png", 0.5f, ControlState::Selected, "draw_zjtd.png", 0.65f};
constexpr Look kBackgroundLook{"draw_zjt1.png", 0.7f, ControlState::Highlighted, "draw_zjtd.png", 0.84f};
constexpr Look kSaveLook{"draw_yjt1.png", 1, ControlState::Highlighted, "draw_yjtd.png", 1.2f};

void dress(ControlButton* button, const Look& look, const std::function<Ref<Node>()>& icon) {
    // The icon comes as a function, so that each of the two faces gets a node of its own.
    button->setBackground(ControlState::Normal, stack({picture(look.face), scaled(icon(), look.iconScale)}));
    button->setBackground(look.activeState, stack({picture(look.activeFace), scaled(icon(), look.activeIconScale)}));
}

Ref<Node> hiddenArrow() {
    const Ref<Node> arrow = picture("draw_jtz.png");
    arrow->setVisible(false);
    return arrow;
}

}  // namespace

DrawTopBar::DrawTopBar(float width, float height) {
    setContentSize({width, height});
    addAt(this, picture("DrawResources/ui/draw_xdt.png"), contentSize().center());
    backButton_ = addButton("backButton", -3);
    penButton_ = addButton("penButton", -2);
    stampButton_ = addButton("stampButton", -1);
    eraserButton_ = addButton("eraserButton", 0);
    backgroundButton_ = addButton("backgroundButton", 1);
    saveButton_ = addButton("saveButton", 2);

    dress(backButton_, kBackLook, hiddenArrow);
    reloadPenButton(kNormalPen, 0);
    reloadStampButton(0);
    dress(eraserButton_, kToolLook, [] { return picture("draw_xp.png"); });
    dress(backgroundButton_, kBackgroundLook, [] { return picture("draw_tz.png"); });
    dress(saveButton_, kSaveLook, [] { return picture("draw_xz2.png"); });
    backButton_->setEnabled(false);
    pulseForEver(saveButton_);
}

/// Slot 0 starts at the bar's centre.
ControlButton* DrawTopBar::addButton(const char* name, int slot) {
    // The anchor set below is the left edge, so slots -3 to 2 lie evenly about the centre: the
    // first starts 156_s left of it, and the last, at 104_s, has 52_s to itself.
    ControlButton* button = addAt(this, ControlButton::create(), contentSize().center() + Vec2(slot * 52_s, 0), name);
    button->setAnchor({0, 0.5f});
    button->setZoomsOnTouch(false);
    return button;
}

void DrawTopBar::setSelectedButtonType(SelectedButtonType type) {
    // At most one of the three is selected. None matches no button and so clears them all.
    penButton_->setSelected(type == SelectedButtonType::Pen);
    stampButton_->setSelected(type == SelectedButtonType::Stamp);
    eraserButton_->setSelected(type == SelectedButtonType::Eraser);
}

void DrawTopBar::reloadPenButton(int penType, int colorIndex) {
    // The icon is part of both faces, so both are built again.
    dress(penButton_, kToolLook, [=] { return PenPicture::icon(penType, colorIndex); });
}

void DrawTopBar::reloadStampButton(int stampIndex) {
    dress(stampButton_, kStampLook, [=] { return stampPicture(stampIndex); });
}
