// The girl's outfits. Each place ("Dressup", "Home", "WorkBegin", "WorkPlace", "SPA") has its own types, items and
// choices; a place that the tables lack has none.
#pragma once

#include <map>

#include "RestPlace/Catalogue/RoomCatalogue.h"

struct DressUpType : CatalogueType {
    DressUpType() = default;
    explicit DressUpType(const kb::CsvRow& row) : CatalogueType(row), scene(row.text("scene")) {}
    std::string key() const { return scene + type; }

    /// The place.
    std::string scene;
};

struct DressUpItem : WearableItem {
    DressUpItem() = default;
    explicit DressUpItem(const kb::CsvRow& row) : WearableItem(row), scene(row.text("scene")) {}
    std::string key() const { return scene + type; }

    std::string scene;
};

/// Items by the name of their type.
using Outfit = std::map<std::string, DressUpItem>;

class DressUpDataService : public RoomCatalogue<DressUpType, DressUpItem>, public kb::Singleton<DressUpDataService> {
public:
    DressUpDataService() : RoomCatalogue("DressUp") {}

    const std::vector<DressUpType>& getAllDressUpTypesData() { return types(); }
    std::vector<DressUpType> getAllDressUpTypesDataOfScene(const std::string& place);
    std::vector<DressUpType> getAllDressUpTypes(const std::string& place) {
        return getAllDressUpTypesDataOfScene(place);
    }
    const std::vector<DressUpItem>& getAllDressUpItemsData() { return items(); }
    std::vector<DressUpItem> getAllDressUpItemsDataOfScene(const std::string& place);
    std::vector<DressUpItem> getAllDressUpItemsByType(const DressUpType& type, const std::string& place);
    DressUpItem getDressUpItemByNo(int no) { return itemByNo(no); }

    bool getDressUpItemIsNew(const DressUpItem& item) const { return isNew(item); }
    void setDressUpItemIsNew(const DressUpItem& item, bool isNew) { setNew(item, isNew); }
    bool getDressUpTypeHasNewItems(const DressUpType& type, const std::string& place);

    /// An item for every type of the place: the chosen one, or else the first.
    Outfit getUserDressUpItems(const std::string& place);
    void setUserDressUpItem(const DressUpItem& item, const std::string& place) { choose(place + item.type, item); }
};
