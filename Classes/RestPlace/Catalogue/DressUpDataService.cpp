/*
 * Narrows the shared outfit catalogue to one place, for listing, badges and the stored choices.
 */
#include "RestPlace/Catalogue/DressUpDataService.h"

namespace {

// Works on a copy, because items are matched by place and type name together: without the place
// set, a type from elsewhere would find that other place's items.
DressUpType inPlace(DressUpType type, const std::string& place) {
    type.scene = place;
    return type;
}

}  // namespace

std::vector<DressUpType> DressUpDataService::getAllDressUpTypesDataOfScene(const std::string& place) {
    return where(types(), [&](const DressUpType& type) { return type.scene == place; });
}

std::vector<DressUpItem> DressUpDataService::getAllDressUpItemsDataOfScene(const std::string& place) {
    return where(items(), [&](const DressUpItem& item) { return item.scene == place; });
}

std::vector<DressUpItem> DressUpDataService::getAllDressUpItemsByType(const DressUpType& type,
                                                                      const std::string& place) {
    return itemsOf(inPlace(type, place));
}

bool DressUpDataService::getDressUpTypeHasNewItems(const DressUpType& type, const std::string& place) {
    return hasNewItems(inPlace(type, place));
}

Outfit DressUpDataService::getUserDressUpItems(const std::string& place) {
    Outfit outfit;
    // These types already carry the place, so their key equals the place + type name under which
    // setUserDressUpItem stores.
    for (const DressUpType& type : getAllDressUpTypes(place)) outfit[type.type] = choice(type.key(), type);
    return outfit;
}
