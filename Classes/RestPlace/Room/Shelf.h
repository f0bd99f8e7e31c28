// A catalogue as a room's buttons need it: for each type, the things that can be tried.
#pragma once

#include <functional>
#include <optional>

#include "Engine/Base/Color.h"
#include "RestPlace/Catalogue/Catalogue.h"

struct ShelfItem {
    std::string icon;
    /// With one, the button is a swatch of that colour.
    std::optional<engine::Color> tint;
    std::function<void()> tryOn;
};

struct Shelf {
    CatalogueType type;
    std::vector<ShelfItem> items;
};

/// `tryOn` is called with the catalogue's own item.
template <class Type, class Item, class TryOn>
std::vector<Shelf> shelvesOf(Catalogue<Type, Item>& catalogue, const std::vector<Type>& types, TryOn tryOn) {
    std::vector<Shelf> shelves;
    for (const Type& type : types) {
        Shelf& shelf = shelves.emplace_back(Shelf{type, {}});
        for (const Item& item : catalogue.itemsOf(type)) {
            shelf.items.push_back({item.icon, std::nullopt, [tryOn, item] { tryOn(item); }});
            if constexpr (requires { item.tint(); }) shelf.items.back().tint = item.tint();
        }
    }
    return shelves;
}
