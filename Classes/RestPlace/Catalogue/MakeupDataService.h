// The girl's makeup: one choice of each type, wherever she is.
#pragma once

#include <map>

#include "RestPlace/Catalogue/RoomCatalogue.h"

struct MakeupType : CatalogueType {
    using CatalogueType::CatalogueType;
};

struct MakeupItem : WearableItem {
    using WearableItem::WearableItem;
};

/// Items by the name of their type.
using Makeup = std::map<std::string, MakeupItem>;

class MakeupDataService : public RoomCatalogue<MakeupType, MakeupItem>, public kb::Singleton<MakeupDataService> {
public:
    MakeupDataService() : RoomCatalogue("Makeup") {}

    const std::vector<MakeupType>& getAllMakeupTypesData() { return types(); }
    std::vector<MakeupType> getAllMakeupTypes() { return types(); }
    const std::vector<MakeupItem>& getAllMakeupItemsData() { return items(); }
    std::vector<MakeupItem> getAllMakeupItemsByType(const MakeupType& type) { return itemsOf(type); }
    MakeupItem getMakeupItemByNo(int no) { return itemByNo(no); }

    bool getMakeupItemIsNew(const MakeupItem& item) const { return isNew(item); }
    void setMakeupItemIsNew(const MakeupItem& item, bool isNew) { setNew(item, isNew); }
    bool getMakeupTypeHasNewItems(const MakeupType& type) { return hasNewItems(type); }

    /// An item for every type: the chosen one, or else the first.
    Makeup getUserMakeupItems() {
        Makeup makeup;
        for (const MakeupType& type : types()) makeup[type.type] = choice(type.key(), type);
        return makeup;
    }
    void setUserMakeupItem(const MakeupItem& item) { choose(item.key(), item); }
};
