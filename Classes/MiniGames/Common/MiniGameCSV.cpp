#include "MiniGames/Common/MiniGameCSV.h"

#include "Engine/Engine.h"
#include "Toolkit/Data/CsvText.h"

namespace MiniGame {
namespace {

using kb::csv::Fields;

std::string getData(const Fields& line, size_t column) {
    return column < line.size() ? line[column] : std::string();
}

}  // namespace

Table CSV::parser(const std::string& path, std::initializer_list<const char*> required) {
    const std::vector<Fields> lines = kb::csv::splitTable(engine::files::read(path).value_or(""));
    if (lines.empty()) return {};
    const Fields& header = lines.front();
    for (const char* column : required) {
        if (std::ranges::count(header, column) > 0) continue;
        engine::log::error("%s has no column \"%s\"", path.c_str(), column);
        return {};
    }

    const size_t columns = std::ranges::max(lines, {}, &Fields::size).size();
    Table rows(lines.size() - 1);
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < columns; ++column) {
            rows[row][getData(header, column)] = getData(lines[row + 1], column);
        }
    }
    return rows;
}

}  // namespace MiniGame
