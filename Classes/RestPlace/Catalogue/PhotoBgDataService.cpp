/*
 * Reads a backdrop's own columns and derives its tint.
 */
#include "RestPlace/Catalogue/PhotoBgDataService.h"

PhotoBgItem::PhotoBgItem(const kb::CsvRow& row)
    : CatalogueItem(row),
      iconMask(row.text("iconMask")),
      resource(row.text("resource")),
      r(row.integer("r")),
      g(row.integer("g")),
      b(row.integer("b")) {}

std::optional<engine::Color> PhotoBgItem::tint() const {
    if (type != "BgTypeColor") return std::nullopt;
    // Only the low eight bits count: 256 becomes 0, and -1 becomes 255.
    return engine::Color(r & 0xff, g & 0xff, b & 0xff);
}
