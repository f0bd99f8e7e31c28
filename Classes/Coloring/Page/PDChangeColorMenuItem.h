// A menu item that can stay selected, and that shows a colour or a stamp which can be changed.
#pragma once

#include "Engine/Engine.h"

class PDChangeColorMenuItem : public engine::MenuItem {
public:
    /// The tags that mark, anywhere inside the two images, what takes the colour and what is the stamp.
    static constexpr int kTintedTag = 999;
    static constexpr int kStampTag = 1000;

    static engine::Ref<PDChangeColorMenuItem> create(engine::Ref<Node> normal, engine::Ref<Node> selected,
                                                     std::function<void()> onTap);
    static engine::Ref<Node> tintedLayer(const std::string& frame);
    static engine::Ref<Node> stampLayer(engine::Ref<Node> stamp);

    // The selected image shows between these two calls, whatever the finger does.
    void selected() { keepSelected(true); }
    void unselected() { keepSelected(false); }
    void setSelected(bool pressed) override { MenuItem::setSelected(pressed || keptSelected_); }

    void setColor(engine::Color color) override;
    /// Shows that stamp, a little smaller than the normal image and a little larger than the selected one.
    void setStamp(int index);

private:
    void keepSelected(bool kept);

    bool keptSelected_ = false;
};
