// What the tests of the rooms and of the studio look at.
#pragma once

#include "RestPlace/Girl/GirlCharactor.h"
#include "RestPlace/Girl/GirlSlots.h"
#include "Tests/RestPlace/Rooms/RoomsPlay.h"
#include "Tests/Town/TownTest.h"

inline DressUpItem outfitItem(int type, int index) {
    DressUpDataService& outfits = *DressUpDataService::getInstance();
    return outfits.itemsOf(outfits.getAllDressUpTypes("Dressup").at(type)).at(index);
}

/// Whether the girl on screen shows the item's first picture.
inline bool girlWears(const WearableItem& item) {
    const GirlCharactor& shown = *driver::find<GirlCharactor>();
    return std::ranges::any_of(girl::kSlots, [&](const girl::Slot& slot) {
        const engine::Texture* texture = shown.skeleton().slotTexture(slot.name);
        return texture && texture->file() == item.resource1;
    });
}

/// How far apart two colours are, in the channel that differs most.
inline int colorDistance(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}
