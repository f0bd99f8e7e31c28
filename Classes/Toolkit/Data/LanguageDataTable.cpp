/*
 * Picks one language column for the device and keeps only that column's texts, so a change of
 * language needs a new load into an empty map.
 */
#include "Toolkit/Data/LanguageDataTable.h"

#include "Engine/Base/Format.h"
#include "Toolkit/Base/Localized.h"
#include "Toolkit/Data/HCSVFile.h"

namespace kb {

void LanguageDataTable::loadData() {
    const std::string column = localized("languageType0", "languageType1", "languageType9");
    for (const CsvRow& row : HCSVFile::rowsOf("GameData/Language.csv")) {
        // The first row of a repeated key wins, as emplace leaves a known key alone.
        texts_.emplace(row.text("LanguageKey"), row.text(column));
    }
}

const std::string& LanguageDataTable::GetLanguage(const std::string& key) const {
    static const std::string kEmpty;
    const auto entry = texts_.find(key);
    return entry == texts_.end() ? kEmpty : entry->second;
}

std::string LanguageDataTable::FormatLanguageKey(const std::string& table, const std::string& column, int id) {
    // For example, "Mission", "RoleName" and 3 give "Mission_RoleName_3".
    return engine::format("%s_%s_%d", table.c_str(), column.c_str(), id);
}

}  // namespace kb
