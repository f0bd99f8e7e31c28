#include "RestPlace/Room/ItemPicker.h"

#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

std::vector<Ref<Texture>> iconsOf(const std::vector<Shelf>& shelves) {
    std::vector<Ref<Texture>> icons;
    for (const Shelf& shelf : shelves) {
        for (const ShelfItem& item : shelf.items) {
            if (Ref<Texture> icon = item.icon.empty() ? nullptr : Texture::load(item.icon)) icons.push_back(icon);
        }
    }
    return icons;
}

}  // namespace

ItemPicker::ItemPicker(Node* room, ItemBar& bar, std::vector<Shelf> shelves, const std::string& prefix, int buttonCount,
                       int firstTag)
    : bar_(bar), shelves_(std::move(shelves)), icons_(iconsOf(shelves_)), firstTag_(firstTag) {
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
    selectedType = kNoType;
    for (Button* button : buttons_) {
        button->setEnabled(true);
        button->setTouchEnabled(true);
    }
}

void ItemPicker::selectType(Widget* tapped) {
    kb::playTouchSound();
    const int previousType = std::exchange(selectedType, tapped->tag() - firstTag_);
    for (Button* button : buttons_) {
        // A disabled button shows its selected icon. None of them answers while the bar moves.
        button->setEnabled(button != tapped);
        button->setTouchEnabled(false);
    }
    onTypeSelected(selectedType);
    // The shelf that goes down leaves empty, as the new one will come in from the right.
    if (waitsToSlideIn()) bar_.parkItems();
    bar_.show();
    if (previousType == kNoType) return raiseBar();
    bar_.lower([this] { raiseBar(); });
}

void ItemPicker::raiseBar() {
    reloadBottomBarItem();
    if (waitsToSlideIn()) bar_.parkItems();  // Once more, beyond the new shelf's end.
    bar_.raise([this] { setTypeButtonEnabled(); });
}

void ItemPicker::reloadBottomBarItem() {
    // A panel opened again while its bar was still changing shelves has no type yet.
    if (selectedType == kNoType) return;
    bar_.fill(shelves_[selectedType].items, [this](int index) { tableBtnCallback(index); });
}

void ItemPicker::setTypeButtonEnabled() {
    for (Button* button : buttons_) button->setTouchEnabled(true);
    // Asked once the bar has risen: an arrow tapped on the way up has visited the type, and its items stay parked.
    if (waitsToSlideIn()) bar_.slideItemsIn();
}

bool ItemPicker::waitsToSlideIn() const {
    return selectedType != kNoType && slidesItemsIn(selectedType);
}

int ItemPicker::itemCount() const {
    return selectedType == kNoType ? 0 : static_cast<int>(shelves_[selectedType].items.size());
}

void ItemPicker::tableBtnCallback(int index) {
    if (index < 0 || index >= itemCount()) return;
    chosenItems[selectedType] = index;
    shelves_[selectedType].items[index].tryOn();
    nextButtonPlay(selectedType);
}

void ItemPicker::step(int direction) {
    audio::playEffect("sound/sub_button.mp3");
    if (itemCount() > 0) tableBtnCallback((chosenItem(selectedType) + direction + itemCount()) % itemCount());
}
