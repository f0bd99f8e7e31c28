// The pen button of the coloring page. It shows the fill pen in its colour, and lights up while filling is the tool.
#pragma once

#include "Coloring/Canvas/ColorinFillCards.h"
#include "Coloring/Page/PDChangeColorMenuItem.h"

/// A button of the page's top bar: the icon on a small face, or on a full-sized bright one.
engine::Ref<engine::Node> coloringButtonImage(const engine::Ref<engine::Node>& icon, bool highlighted);

class ColorinFillScenePenButton : public engine::RefCounted {
public:
    /// Adds its items, which share one place, to the menu.
    ColorinFillScenePenButton(engine::Menu* menu, engine::Vec2 place, const std::function<void()>& onTap);

    void setColorinFillPenType(ColorinFillPenType type) { show(type, true); }
    void selected() { show(type_, true); }
    void unselected() { show(type_, false); }
    void setPenColor(int colorIndex);

private:
    struct Look {
        ColorinFillPenType type;
        bool highlighted;
        PDChangeColorMenuItem* item;
    };

    void show(ColorinFillPenType type, bool highlighted);

    std::vector<Look> looks_;
    ColorinFillPenType type_ = ColorinFillPenType::Crayon;
};
