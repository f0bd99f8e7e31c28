// The drawing board's row of tools. The pen and stamp buttons show the current pen and stamp.
#pragma once

#include "Engine/Engine.h"

/// A tool's button: it shows whether it is selected, and has no pressed look.
using DrawTopBarButton = engine::ControlButton;

class DrawTopBar : public engine::Layer {
public:
    enum class SelectedButtonType { None = -1, Pen, Stamp, Eraser };

    DrawTopBar(float width, float height);

    /// Only the bar's left end: it is disabled, and its arrow hidden.
    engine::ControlButton* getBackButton() const { return backButton_; }
    DrawTopBarButton* getPenButton() const { return penButton_; }
    DrawTopBarButton* getStampButton() const { return stampButton_; }
    DrawTopBarButton* getEraserButton() const { return eraserButton_; }
    engine::ControlButton* getBackgroundButton() const { return backgroundButton_; }
    engine::ControlButton* getSaveButton() const { return saveButton_; }

    void setSelectedButtonType(SelectedButtonType type);
    void reloadPenButton(int penType, int colorIndex);
    void reloadStampButton(int stampIndex);

private:
    engine::ControlButton* addButton(const char* name, int slot);

    engine::ControlButton* backButton_;
    DrawTopBarButton* penButton_;
    DrawTopBarButton* stampButton_;
    DrawTopBarButton* eraserButton_;
    engine::ControlButton* backgroundButton_;
    engine::ControlButton* saveButton_;
};
