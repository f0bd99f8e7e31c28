// What the outfit, makeup and backdrop catalogues share: a table of types, a table of items, the badges on new items
// and the player's choices. Badges and choices live in the stored settings alone: a copy of the choices kept aside
// would, when its first entry is a new pick, stand for the whole outfit and hide every choice stored before it.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Storage/KeyValueStore.h"
#include "Toolkit/Data/HCSVFile.h"

struct CatalogueType {
    CatalogueType() = default;
    explicit CatalogueType(const kb::CsvRow& row);
    /// The same for a type and its items.
    std::string key() const { return type; }

    int no = 0;
    std::string type;
    std::string iconNormal;
    std::string iconSelected;
};

struct CatalogueItem {
    CatalogueItem() = default;
    explicit CatalogueItem(const kb::CsvRow& row);
    std::string key() const { return type; }
    bool getsBadge() const { return unlockType == 1; }

    int no = 0;
    std::string type;
    int unlockType = 0;
    /// The player level from which the item counts as new. Within a type it never falls.
    int unlockLevel = 0;
    std::string icon;
};

/// An item that the girl puts on: up to three pictures, of which "null" empties its slot.
struct WearableItem : CatalogueItem {
    WearableItem() = default;
    explicit WearableItem(const kb::CsvRow& row);

    std::string resource1;
    std::string resource2;
    std::string resource3;
};

/// Type and Item derive from the records above, and are made from a row.
template <class Type, class Item>
class Catalogue {
public:
    int getCurrentLevel() const { return level_; }
    void setCurrentLevel(int level) { level_ = level; }

    /// A table is read when it is first needed, and again while it gives no rows.
    const std::vector<Type>& types() { return loaded(types_, "Type.csv"); }
    const std::vector<Item>& items() { return loaded(items_, "Item.csv"); }

    std::vector<Item> itemsOf(const Type& type) {
        return where(items(), [&](const Item& item) { return item.key() == type.key(); });
    }

    /// The empty item when none has the number.
    Item itemByNo(int no) {
        return firstOf(where(items(), [&](const Item& item) { return item.no == no; }));
    }

    bool isNew(const Item& item) const {
        return item.getsBadge() && level_ >= item.unlockLevel && engine::settings().getBool(badgeKey(item), true);
    }

    void setNew(const Item& item, bool isNew) {
        if (!item.getsBadge()) return;
        engine::settings().setBool(badgeKey(item), isNew);
        engine::settings().flush();
    }

    bool hasNewItems(const Type& type) {
        for (const Item& item : itemsOf(type)) {
            if (item.unlockLevel > level_) break;
            if (isNew(item)) return true;
        }
        return false;
    }

protected:
    /// The name, such as "Makeup", begins those of the two tables and is part of every stored key.
    explicit Catalogue(std::string name) : name_(std::move(name)) {}

    /// What was chosen under the key, or else the type's first item.
    Item choice(const std::string& key, const Type& type) {
        const int no = engine::settings().getInt(choiceKey(key), kNoChoice);
        return no == kNoChoice ? firstOf(itemsOf(type)) : itemByNo(no);
    }

    void choose(const std::string& key, const Item& item) {
        engine::settings().setInt(choiceKey(key), item.no);
        engine::settings().flush();
    }

    template <class Record, class Condition>
    static std::vector<Record> where(const std::vector<Record>& records, Condition condition) {
        std::vector<Record> found;
        std::copy_if(records.begin(), records.end(), std::back_inserter(found), condition);
        return found;
    }

private:
    static constexpr int kNoChoice = -1;

    template <class Record>
    const std::vector<Record>& loaded(std::vector<Record>& records, const char* table) {
        if (!records.empty()) return records;
        for (const kb::CsvRow& row : kb::HCSVFile::rowsOf("GameData/" + name_ + table)) records.emplace_back(row);
        return records;
    }

    static Item firstOf(const std::vector<Item>& items) { return items.empty() ? Item() : items.front(); }
    std::string badgeKey(const Item& item) const { return name_ + "ItemNewStatus" + std::to_string(item.no); }
    std::string choiceKey(const std::string& key) const { return "User" + name_ + "Item" + key; }

    std::string name_;
    int level_ = 0;
    std::vector<Type> types_;
    std::vector<Item> items_;
};
