// What the drop-down menus are made of: the panel, and groups of buttons of which one is selected.
#pragma once

#include <optional>

#include "Engine/Engine.h"
#include "Toolkit/Widgets/Sticker.h"

namespace PictorDraw {

using MenuCallback = std::function<void()>;
/// The drop-down menus' grids tag their cells with their index beyond this.
inline constexpr int kFirstCellTag = 10086;

/// A panel with a title, stars and a close button. Its owner takes it away when it reports its close.
class DrawMenu : public engine::Layer {
public:
    void setCloseSelector(MenuCallback callback) { closeSelector_ = std::move(callback); }

protected:
    struct Look {
        const char* picture;
        const char* title;
        /// How far the panel hangs below the screen's centre.
        float drop;
        // How far these lie below the panel's top, and the close button also left of its right edge.
        float titleInset;
        float starsInset;
        engine::Vec2 closeInset;
    };

    explicit DrawMenu(const Look& look);
    /// Adds a control to the panel, at a height above its bottom and an offset from its middle line.
    template <class T>
    T* addToPanel(const engine::Ref<T>& control, float y, float offset = 0) {
        control->setPosition(panel_->contentSize().width / 2 + offset, y);
        return panel_->addChild(control);
    }
    float panelHeight() const { return panel_->contentSize().height; }
    void setTitle(const std::string& key);
    void closeButtonPressedCallback();

private:
    Node* panel_;
    kb::Sticker* titleSticker_;
    MenuCallback closeSelector_;
};

/// Buttons of which one is selected. That one is disabled, and its disabled background is its selected look.
class ButtonGroup : public engine::Node {
public:
    void setValueChangedSelector(MenuCallback callback) { valueChangedSelector_ = std::move(callback); }
    int getSelectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

protected:
    enum class Trigger { TouchDown, Tap };

    /// Each button is named, and tagged when a first tag is given, by its index.
    ButtonGroup(engine::Size size, std::string buttonName, std::optional<int> firstTag = std::nullopt);
    /// Without a selected look the button stays enabled.
    engine::ControlButton* addButton(engine::Ref<Node> normal, engine::Ref<Node> selected,
                                     Trigger trigger = Trigger::TouchDown);
    void removeButtons();
    /// Spreads the buttons over the group, row by row from the top.
    void setLayout(int columns);

private:
    std::string buttonName_;
    std::optional<int> firstTag_;
    std::vector<engine::ControlButton*> allButtons_;
    int selectedIndex_ = -1;
    MenuCallback valueChangedSelector_;
};

}  // namespace PictorDraw
