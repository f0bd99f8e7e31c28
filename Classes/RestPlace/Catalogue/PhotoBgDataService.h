// The backdrops of the photo studio: scenery, and plain ones that are a white picture with a tint.
#pragma once

#include <optional>

#include "Engine/Base/Color.h"
#include "RestPlace/Catalogue/Catalogue.h"
#include "Toolkit/Base/Singleton.h"

struct PhotoBgType : CatalogueType {
    using CatalogueType::CatalogueType;
};

struct PhotoBgItem : CatalogueItem {
    PhotoBgItem() = default;
    explicit PhotoBgItem(const kb::CsvRow& row);

    /// Only a plain backdrop has one.
    std::optional<engine::Color> tint() const;
    bool isScenery() const { return type == "BgTypeImage"; }

    std::string iconMask;
    std::string resource;
    int r = 0;
    int g = 0;
    int b = 0;
};

class PhotoBgDataService : public Catalogue<PhotoBgType, PhotoBgItem>, public kb::Singleton<PhotoBgDataService> {
public:
    PhotoBgDataService() : Catalogue("PhotoBg") {}

    const std::vector<PhotoBgType>& getAllPhotoBgTypesData() { return types(); }
    std::vector<PhotoBgType> getAllPhotoBgTypes() { return types(); }
    const std::vector<PhotoBgItem>& getAllPhotoBgItemsData() { return items(); }
    std::vector<PhotoBgItem> getAllPhotoBgItemsByType(const PhotoBgType& type) { return itemsOf(type); }
    PhotoBgItem getPhotoBgItemByNo(int no) { return itemByNo(no); }

    bool getPhotoBgItemIsNew(const PhotoBgItem& item) const { return isNew(item); }
    void setPhotoBgItemIsNew(const PhotoBgItem& item, bool isNew) { setNew(item, isNew); }
    bool getPhotoBgTypeHasNewItems(const PhotoBgType& type) { return hasNewItems(type); }

    /// The chosen backdrop, or else the first of the first type.
    PhotoBgItem getUserPhotoBgItems() { return choice("", types().empty() ? PhotoBgType() : types().front()); }
    void setUserPhotoBgItem(const PhotoBgItem& item) { choose("", item); }
};
