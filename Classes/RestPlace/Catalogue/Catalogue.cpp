/*
 * Builds the catalogue records from table rows by column name. A wearable item hands its row to
 * the base constructor first, so the columns shared by all items are read in one place.
 */
#include "RestPlace/Catalogue/Catalogue.h"

CatalogueType::CatalogueType(const kb::CsvRow& row)
    : no(row.integer("no")),
      type(row.text("type")),
      iconNormal(row.text("iconNormal")),
      iconSelected(row.text("iconSelected")) {}

CatalogueItem::CatalogueItem(const kb::CsvRow& row)
    : no(row.integer("no")),
      type(row.text("type")),
      unlockType(row.integer("unlockType")),
      unlockLevel(row.integer("unlockLevel")),
      icon(row.text("icon")) {}

WearableItem::WearableItem(const kb::CsvRow& row)
    : CatalogueItem(row),
      resource1(row.text("resource1")),
      resource2(row.text("resource2")),
      resource3(row.text("resource3")) {}
