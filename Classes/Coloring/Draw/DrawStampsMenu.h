// The drawing board's menu of stamps. Touching one reports it, and then the close.
#pragma once

#include "Coloring/Draw/MenuParts.h"

class DrawStampsListLayer : public PictorDraw::ButtonGroup {
public:
    explicit DrawStampsListLayer(engine::Size size);
};

class DrawStampsMenu : public PictorDraw::DrawMenu {
public:
    DrawStampsMenu();
    int getSelectedIndex() const { return grid_->getSelectedIndex(); }
    void setSelectedIndex(int index) { grid_->setSelectedIndex(index); }
    void setStampChangedSelector(PictorDraw::MenuCallback callback) { stampChangedSelector_ = std::move(callback); }

private:
    DrawStampsListLayer* grid_;
    PictorDraw::MenuCallback stampChangedSelector_;
};
