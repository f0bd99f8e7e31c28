#include "RestPlace/Room/ItemPicker.h"

#include "Toolkit/Toolkit.h"

using namespace engine;

ItemPicker::ItemPicker(Node* room, ItemBar& bar, std::vector<Shelf> shelves, const std::string& prefix, int buttonCount,
                       int firstTag)
    : bar_(bar), shelves_(std::move(shelves)), firstTag_(firstTag) {
    for (int type = 0; type < buttonCount; ++type) {
        auto* button = kb::find<Button>(room, prefix + std::to_string(type + 1));
        button->setVisible(type < std::ssize(shelves_));
        if (!button->isVisible()) continue;
        button->setPicture(shelves_[type].type.iconNormal);
        button->setDisabledPicture(shelves_[type].type.iconSelected);
        button->setTag(firstTag + type);
        buttons_.push_back(button);
    }
}

void ItemPicker::open() {
    selectedType_ = kNoType;
    for (Button* button : buttons_) {
        button->setEnabled(true);
        button->setTouchEnabled(true);
    }
}

void ItemPicker::close() {
    selectedType_ = kNoType;
    for (Button* button : buttons_) button->setTouchEnabled(false);
}

void ItemPicker::selectType(Widget* tapped) {
    kb::playTouchSound();
    const int previousType = std::exchange(selectedType_, tapped->tag() - firstTag_);
    for (Button* button : buttons_) {
        // A disabled button shows its selected icon. None of them answers while the bar moves.
        button->setEnabled(button != tapped);
        button->setTouchEnabled(false);
    }
    onTypeSelected(selectedType_);
    if (previousType == kNoType) return raiseBar();
    bar_.lower([this] { raiseBar(); });
}

void ItemPicker::raiseBar() {
    reloadBottomBarItem();
    if (slidesItemsIn(selectedType_)) bar_.parkItems();
    bar_.raise([this, isParked = slidesItemsIn(selectedType_)] {
        setTypeButtonEnabled();
        if (isParked) bar_.slideItemsIn();
    });
}

void ItemPicker::reloadBottomBarItem() {
    bar_.fill(shelves_[selectedType_].items, [this](int index) { pick(index); });
    if (chosenItems_.contains(selectedType_)) bar_.mark(chosenItem(selectedType_));
}

void ItemPicker::setTypeButtonEnabled() {
    for (Button* button : buttons_) button->setTouchEnabled(true);
}

int ItemPicker::itemCount() const {
    return selectedType_ == kNoType ? 0 : static_cast<int>(shelves_[selectedType_].items.size());
}

void ItemPicker::pick(int index) {
    if (index < 0 || index >= itemCount()) return;
    chosenItems_[selectedType_] = index;
    bar_.mark(index);
    shelves_[selectedType_].items[index].tryOn();
    nextButtonPlay(selectedType_);
}

void ItemPicker::step(int direction) {
    audio::playEffect("sound/sub_button.mp3");
    if (itemCount() > 0) pick((chosenItem(selectedType_) + direction + itemCount()) % itemCount());
}
