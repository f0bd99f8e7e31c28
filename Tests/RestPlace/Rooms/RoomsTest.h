// What the tests of the rooms and of the studio look at.
#pragma once

#include "Progress/GameDataService.h"
#include "Progress/HandBookService.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "RestPlace/Girl/GirlSlots.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/RestPlace/Rooms/RoomsPlay.h"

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

inline bool isInHandBook(const std::string& title) {
    HandBookService& handBook = *HandBookService::getInstance();
    return handBook.isHandBookNodeUnlockAtNo(handBook.getDataByTitle(title).no);
}

/// The files that were handed to the share sheet.
inline std::vector<std::string> sharedFiles() {
    std::vector<std::string> files;
    for (const jni::Call& call : driver::java().calls("shareImage"))
        files.push_back(std::get<std::string>(call.arguments.at(0)));
    return files;
}

/// How far apart two colours are, in the channel that differs most.
inline int colorDistance(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}
