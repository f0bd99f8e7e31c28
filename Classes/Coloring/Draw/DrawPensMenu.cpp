/*
 * Edits a copy of the pen settings through three linked controls: a row of pen kinds, a grid of
 * colours for the current kind, and a width slider with a round tip as preview. Each control
 * writes to the copy first and then refreshes the others from it. A new kind or colour is reported
 * to the listener, and a chosen colour also closes the menu.
 */
#include "Coloring/Draw/DrawPensMenu.h"

#include "Coloring/Canvas/DrawPenCanvas.h"
#include "Coloring/Common/Pieces.h"

using namespace engine;
using namespace PictorDraw;

namespace {

constexpr float kThinnest = 0.5f;
// Pen width is 0.5 + slider value * 2, and showCurrentPen() applies the inverse. A slider value of
// 0.25 gives width 1, and width 1 puts the slider back at (1 - 0.5) / 2 = 0.25.
constexpr float kWidthRange = 2;
constexpr int kColorColumns = 6;

struct Segment {
    float x;
    const char* normal;
    const char* selected;
};

// Indexed by pen kind, so the order here has to match the kinds' numbering. The x values are
// unscaled and get multiplied by 1_s when the buttons are placed.
constexpr Segment kSegments[kPenTypeCount] = {
    {27, "draw_uiz.png", "draw_uizd.png"},    {80, "draw_uizj.png", "draw_uizjd.png"},
    {132, "draw_uizj.png", "draw_uizjd.png"}, {184, "draw_uizj.png", "draw_uizjd.png"},
    {237, "draw_uiy.png", "draw_uiyd.png"},
};

}  // namespace

DrawPenTypeSegmentedControl::DrawPenTypeSegmentedControl() : ButtonGroup({264_s, 54_s}, "segment") {
    for (int type = 0; type < kPenTypeCount; ++type) {
        const auto look = [&](const char* frame, float iconScale) {
            const Ref<PenPicture> icon = PenPicture::icon(type, 0);
            // Runs twice per kind, for the normal and the selected look, so each list holds two
            // icons and showColors() recolours both. The pointers do not own the icons; the
            // buttons' faces keep them alive.
            icons_[type].push_back(icon);
            return stack({picture(frame), scaled(icon, iconScale)});
        };
        const Segment& segment = kSegments[type];
        addButton(look(segment.normal, 0.58f), look(segment.selected, 0.82f), Trigger::Tap)
            ->setPosition(segment.x * 1_s, 27_s);
    }
}

void DrawPenTypeSegmentedControl::showColors(const PenSettings& settings) {
    for (int type = 0; type < kPenTypeCount; ++type) {
        for (PenPicture* icon : icons_[type]) icon->setColorIndex(settings.colorIndexOf(type));
    }
}

void DrawPensListLayer::setPenType(int type) {
    removeButtons();
    // The random pen has no colour to choose, so its grid is a single cell without a separate
    // selected look.
    if (type == kRandomColorPen) {
        addButton(picture("draw_cbd.png"), nullptr);
        return setLayout(1);
    }
    // Two-colour pens count pairs from their own file list, the other kinds count the shared
    // palette. The cell's position is the colour index that goes into the settings.
    const int count =
        type == kDoubleColorPen ? resources().getDoubleColorPenFiles().size() : resources().getUsedColors().size();
    for (int i = 0; i < count; ++i) {
        addButton(
            stack({picture("draw_xzd1.png"), PenPicture::swatch(type, i)}),
            stack({picture("draw_xzd.png"), shifted(PenPicture::swatch(type, i), {0, -penKind(type).swatchDrop})}));
    }
    setLayout(kColorColumns);
}

DrawPensMenu::DrawPensMenu() : DrawMenu({"DrawResources/ui/draw_uibg3.png", "Pencil", 35_s, 34_s, 16_s, {15_s, 15_s}}) {
    addWidthSlider();
    penTypeSegmentedControl_ = addToPanel(make<DrawPenTypeSegmentedControl>(), panelHeight() - 68_s);
    penTypeSegmentedControl_->setValueChangedSelector([this] { penTypeSegmentedControlValueChangedCallback(); });
    drawPensListLayer_ = addToPanel(make<DrawPensListLayer>(Size(250_s, 210_s)), panelHeight() / 2);
    drawPensListLayer_->setValueChangedSelector([this] { drawPensListLayerValueChangedCallback(); });
}

void DrawPensMenu::addWidthSlider() {
    const Ref<Node> track = stack({170_s, 37_s}, {});  // The panel's picture paints it.
    penWidthSlider_ = addToPanel(Slider::create(track, picture("draw_tan.png")), 72_s, -28_s);
    penWidthSlider_->setName("widthSlider");
    penWidthSlider_->setOnValueChanged([this](float value) { penWidthSliderValueChangedCallback(value); });
    penWidthIndicator_ = addToPanel(picture(kRoundTip), 72_s, 100_s);
}

void DrawPensMenu::setDataControl(const DataControl& settings) {
    settings_ = settings;
    penTypeSegmentedControl_->setSelectedIndex(settings.penType);
    penTypeSegmentedControl_->showColors(settings);
    showCurrentPen();
    // Has to follow showCurrentPen(), which sets the title from the pen kind and would overwrite
    // this one.
    if (settings.penType == kDoubleColorPen) setTitle("Two-color pen");  // A key of its own in the string tables.
}

void DrawPensMenu::showCurrentPen() {
    // Refilling the grid removes its buttons, so the colour can be marked only afterwards.
    drawPensListLayer_->setPenType(settings_.penType);
    drawPensListLayer_->setSelectedIndex(settings_.colorIndexOf(settings_.penType));
    penWidthSlider_->setValue((settings_.width() - kThinnest) / kWidthRange);
    penWidthIndicator_->setScale(settings_.width());
    setTitle(penKind(settings_.penType).title);
}

void DrawPensMenu::penTypeSegmentedControlValueChangedCallback() {
    settings_.penType = penTypeSegmentedControl_->getSelectedIndex();
    showCurrentPen();
    report(penStyleChangedSelector_);
}

void DrawPensMenu::drawPensListLayerValueChangedCallback() {
    // The new index goes into the settings before the segment icons and the listener read them,
    // and the report precedes the close so that the listener hears of the change first.
    settings_.setColorIndex(drawPensListLayer_->getSelectedIndex());
    penTypeSegmentedControl_->showColors(settings_);
    report(penStyleChangedSelector_);
    closeButtonPressedCallback();
}

void DrawPensMenu::penWidthSliderValueChangedCallback(float value) {
    settings_.setWidth(kThinnest + value * kWidthRange);
    penWidthIndicator_->setScale(settings_.width());
}
