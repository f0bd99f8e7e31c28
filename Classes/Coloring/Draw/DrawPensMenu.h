// The drawing board's menu for the kind, the colour and the width of the pen.
#pragma once

#include "Coloring/Draw/MenuParts.h"
#include "Coloring/Draw/Pens.h"

/// One segment for each kind of pen, which shows it in its colour.
class DrawPenTypeSegmentedControl : public PictorDraw::ButtonGroup {
public:
    DrawPenTypeSegmentedControl();
    void showColors(const PictorDraw::PenSettings& settings);

private:
    std::vector<PictorDraw::PenPicture*> icons_[PictorDraw::kPenTypeCount];
};

/// The colours of one kind of pen.
class DrawPensListLayer : public PictorDraw::ButtonGroup {
public:
    explicit DrawPensListLayer(engine::Size size) : ButtonGroup(size, "cell", PictorDraw::kFirstCellTag) {}
    void setPenType(int type);
};

class DrawPensMenu : public PictorDraw::DrawMenu {
public:
    using DataControl = PictorDraw::PenSettings;

    DrawPensMenu();
    void setDataControl(const DataControl& settings);
    const DataControl& getDataControl() const { return settings_; }
    /// Hears of a new kind or colour. A new width is not reported: read it when the menu closes.
    void setPenStyleChangedSelector(PictorDraw::MenuCallback callback) {
        penStyleChangedSelector_ = std::move(callback);
    }

private:
    void addWidthSlider();
    void showCurrentPen();
    void penTypeSegmentedControlValueChangedCallback();
    void drawPensListLayerValueChangedCallback();
    void penWidthSliderValueChangedCallback(float value);

    DataControl settings_;
    DrawPenTypeSegmentedControl* penTypeSegmentedControl_;
    DrawPensListLayer* drawPensListLayer_;
    engine::Slider* penWidthSlider_ = nullptr;
    Node* penWidthIndicator_ = nullptr;
    PictorDraw::MenuCallback penStyleChangedSelector_;
};
