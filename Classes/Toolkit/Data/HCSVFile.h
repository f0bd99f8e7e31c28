// Reads a design table: a comma-separated file whose first row names the columns.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Toolkit/Data/CsvText.h"

namespace kb {

/// One data row, by column name. Asking for a column that the file lacks is logged and reads as an empty cell.
class CsvRow {
public:
    using Cells = std::unordered_map<std::string, std::string>;

    CsvRow(std::string file, Cells cells) : file_(std::move(file)), cells_(std::move(cells)) {}

    bool has(const std::string& column) const { return cells_.contains(column); }
    const std::string& text(const std::string& column) const;
    /// The cell's leading number, or 0.
    int integer(const std::string& column) const;
    float number(const std::string& column) const;
    std::vector<std::string> list(const std::string& column, char separator) const;

    /// Whether a column has been asked for that the file lacks.
    bool lackedAColumn() const { return lackedAColumn_; }

private:
    std::string file_;
    Cells cells_;
    mutable bool lackedAColumn_ = false;
};

class HCSVFile {
public:
    explicit HCSVFile(std::string separator = ",") : separator_(std::move(separator)) {}

    /// The data rows of a packaged table; none, and a logged error, when it cannot be read.
    static std::vector<CsvRow> rowsOf(const std::string& fileName);

    /// Adds the file's rows to those read so far. False, and logged, when it cannot be read.
    bool openFile(const std::string& fileName);

    /// One cell, where row 0 is the header; empty outside the table.
    std::string getData(int row, int column) const;
    /// The rows below the header. Each has every column; of two columns with one name the later wins.
    std::vector<CsvRow> getData() const;

private:
    std::vector<csv::Fields> rows_;
    std::string separator_;
    std::string fileName_;
    int widest_ = 0;
};

}  // namespace kb
