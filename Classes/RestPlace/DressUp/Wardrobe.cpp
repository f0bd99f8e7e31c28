/*
 * Links the stored outfit of one place to the girl on screen. A pick from a shelf is stored and
 * then shown on her, while settling stores a choice for every type that has items and dresses her
 * once at the end.
 */
#include "RestPlace/DressUp/Wardrobe.h"

#include "RestPlace/Girl/GirlCharactor.h"

using namespace engine;

namespace {

constexpr float kGirlScale = 0.5f;

DressUpDataService& catalogue() {
    return *DressUpDataService::getInstance();
}

}  // namespace

void Wardrobe::bringGirlIn(Node& panel) {
    girl_ = panel.addChild(DressUpCharactorInterface::createDressUpcharactor(kGirlScale), 0, kGirlTag);
    if (girl_) girl_->playDressUpIntoAnimation();
}

std::vector<Shelf> Wardrobe::stockShelves() {
    return shelvesOf(catalogue(), catalogue().getAllDressUpTypes(kPlace),
                     [this](const DressUpItem& item) { reloadCharactor(item); });
}

void Wardrobe::reloadCharactor(const DressUpItem& item) {
    // Stored before the check for the girl, so a pick is kept even when she could not be created.
    catalogue().setUserDressUpItem(item, kPlace);
    if (!girl_) return;
    girl_->playDressUpWaitAnimation();
    girl_->changeDressUpItem(item);
    girl_->playDressUpAnimation(item.type);
}

void Wardrobe::settleOn(const std::function<int(int type)>& chosenItem) {
    const std::vector<DressUpType> types = catalogue().getAllDressUpTypes(kPlace);
    for (int type = 0; type < std::ssize(types); ++type) {
        const std::vector<DressUpItem> items = catalogue().getAllDressUpItemsByType(types[type], kPlace);
        // The callback gets the type's position and must return an index within that type's items;
        // at() throws on one outside.
        if (!items.empty()) catalogue().setUserDressUpItem(items.at(chosenItem(type)), kPlace);
    }
    if (girl_) girl_->loadDefaultDressUpItems(catalogue().getUserDressUpItems(kPlace));
}
