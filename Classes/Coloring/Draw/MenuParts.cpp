/*
 * Supplies the common frame of a menu and a group of buttons that behaves like radio buttons.
 * DrawMenu lays its parts out from the panel's top edge and passes a touch on the close button to
 * its owner's callback. ButtonGroup numbers its buttons as they are added; a touch selects that
 * number first and then reports, so the callback can already read the new index.
 */
#include "Coloring/Draw/MenuParts.h"

#include "Coloring/Common/Pieces.h"

using namespace engine;

namespace PictorDraw {

constexpr Color kTitleOutline(107, 38, 10);

DrawMenu::DrawMenu(const Look& look) {
    panel_ = addAt(this, picture(look.picture), contentSize().center() - Vec2(0, look.drop), "panel");
    titleSticker_ = addToPanel(outlinedTitle(look.title, "ChalkboardSE-Bold", 22_s, kTitleOutline, 3_s),
                               panelHeight() - look.titleInset);
    addToPanel(make<StarsBar>(), panelHeight() - look.starsInset);
    const Rect box = panel_->boundingBox();
    // The close button is a sibling of the panel, so its place comes from the panel's bounding box
    // in this layer.
    addAt(this, closeButton([this] { closeButtonPressedCallback(); }), Vec2(box.maxX(), box.maxY()) - look.closeInset);
}

void DrawMenu::setTitle(const std::string& key) {
    titleSticker_->getSprite()->setText(translated(key));
}

void DrawMenu::closeButtonPressedCallback() {
    report(closeSelector_);
}

ButtonGroup::ButtonGroup(Size size, std::string buttonName, std::optional<int> firstTag)
    : buttonName_(std::move(buttonName)), firstTag_(firstTag) {
    setContentSize(size);
    setAnchor({0.5f, 0.5f});
}

ControlButton* ButtonGroup::addButton(Ref<Node> normal, Ref<Node> selected, Trigger trigger) {
    // The index is the count so far, and it also makes the name and the tag.
    const int index = allButtons_.size();
    ControlButton* button = addAt(this, ControlButton::create(normal), {}, buttonName_ + std::to_string(index));
    if (firstTag_) button->setTag(*firstTag_ + index);
    button->setBackground(ControlState::Disabled, selected);
    button->setZoomsOnTouch(false);
    const Widget::ClickHandler choose = [=, this](Widget*) {
        setSelectedIndex(index);
        report(valueChangedSelector_);
    };
    trigger == Trigger::TouchDown ? button->setOnTouchDown(choose) : button->setOnClick(choose);
    return allButtons_.emplace_back(button);
}

void ButtonGroup::removeButtons() {
    // The list is emptied as well, so the next button added is number 0 again. The selected index
    // stays as it was.
    for (ControlButton* button : std::exchange(allButtons_, {})) button->removeFromParent();
}

void ButtonGroup::setSelectedIndex(int index) {
    selectedIndex_ = index;
    for (int i = 0; i < std::ssize(allButtons_); ++i) {
        // The earlier choice is enabled again, and an index such as -1 enables every button.
        // Nothing is reported from here.
        allButtons_[i]->setEnabled(i != index || !allButtons_[i]->background(ControlState::Disabled));
    }
}

void ButtonGroup::setLayout(int columns) {
    // Rows are rounded up: 5 buttons in 3 columns make 2 rows, and button 4 lands at (0.5, 0.25)
    // of the group. An empty group has 0 rows but never reaches the division by them.
    const int count = allButtons_.size(), rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        allButtons_[i]->setPosition(
            contentSize().at({(i % columns + 0.5f) / columns, (rows - i / columns - 0.5f) / rows}));
    }
}

}  // namespace PictorDraw
