/*
 * Reads a file into rows of plain cells, then pairs each data row with the header to make CsvRows
 * that are read by column name. Missing cells and columns read as empty text, so numbers taken
 * from them are 0.
 */
#include "Toolkit/Data/HCSVFile.h"

#include <cstdlib>

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

using namespace engine;

namespace kb {

const std::string& CsvRow::text(const std::string& column) const {
    // Static, since the function returns a reference that must outlive the call.
    static const std::string kEmpty;
    if (const auto cell = cells_.find(column); cell != cells_.end()) return cell->second;
    log::error("%s has no column \"%s\"", file_.c_str(), column.c_str());
    lackedAColumn_ = true;
    return kEmpty;
}

int CsvRow::integer(const std::string& column) const {
    return std::atoi(text(column).c_str());
}

float CsvRow::number(const std::string& column) const {
    return std::strtof(text(column).c_str(), nullptr);
}

std::vector<std::string> CsvRow::list(const std::string& column, char separator) const {
    return csv::splitList(text(column), separator);
}

std::vector<CsvRow> HCSVFile::rowsOf(const std::string& fileName) {
    HCSVFile file;
    // A failed read leaves no rows, so the result is empty.
    file.openFile(fileName);
    return file.getData();
}

bool HCSVFile::openFile(const std::string& fileName) {
    const std::optional<std::string> bytes = files::read(fileName);
    // False, not true as for a file that was read: true would report the failed read as a success.
    if (!bytes) return false;
    fileName_ = fileName;
    // The text ends at its first zero byte; without one, find gives npos and substr takes
    // everything.
    for (csv::Fields& row : csv::splitTable(bytes->substr(0, bytes->find('\0')), separator_)) {
        widest_ = std::max(widest_, static_cast<int>(row.size()));
        rows_.push_back(std::move(row));
    }
    return true;
}

std::string HCSVFile::getData(int row, int column) const {
    if (row < 0 || row >= std::ssize(rows_) || column < 0 || column >= std::ssize(rows_[row])) return {};
    return rows_[row][column];
}

std::vector<CsvRow> HCSVFile::getData() const {
    std::vector<CsvRow> data;
    for (int row = 1; row < std::ssize(rows_); ++row) {
        CsvRow::Cells cells;
        // Short rows are filled up: under the header ID,Icon the row "7" gets an empty Icon. Cells
        // beyond the header share the empty name.
        for (int column = 0; column < widest_; ++column) cells[getData(0, column)] = getData(row, column);
        data.emplace_back(fileName_, std::move(cells));
    }
    return data;
}

}  // namespace kb
