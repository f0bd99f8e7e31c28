// The drop-down in which the coloring page's fill pen is chosen: the crayon or the paint can.
#pragma once

#include "Coloring/Canvas/ColorinFillCards.h"

class ColorinPenPopLayer : public engine::Layer {
public:
    using Handler = std::function<void(ColorinFillPenType)>;

    explicit ColorinPenPopLayer(Handler onChoice);
    /// Checks that pen, which cannot be chosen again.
    void setFillBoardPenType(ColorinFillPenType type);
    void closeWithAnim();

private:
    engine::Ref<engine::MenuItem> makeButton(ColorinFillPenType type, const char* file);

    Handler onChoice_;
    engine::MenuItem* crayonButton_;
    engine::MenuItem* canButton_;
};
