// The shape of every story table: records in file order, and an index in which the first row of an id wins.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Toolkit/Data/HCSVFile.h"

namespace kb {

/// A Record is made from a CsvRow and has an `id()`. The script tables skip rows whose id reads 0.
template <class Record, bool kSkipsIdZero = false>
class StoryTable {
public:
    explicit StoryTable(std::string file) : file_(std::move(file)) {}

    /// Reads the file. One that lacks a column leaves the table empty.
    void loadData() {
        for (const CsvRow& row : HCSVFile::rowsOf(file_)) {
            Record record(row);
            if (row.lackedAColumn()) return;
            if (kSkipsIdZero && record.id() == 0) continue;
            index_.emplace(record.id(), rows_.size());
            rows_.push_back(std::move(record));
        }
    }

    const std::vector<Record>& rows() const { return rows_; }

    /// Null for an id that no row has.
    Record* find(int id) {
        const auto entry = index_.find(id);
        return entry == index_.end() ? nullptr : &rows_[entry->second];
    }

    /// Every id once, ascending.
    std::vector<int> ids() const {
        std::vector<int> ids;
        for (const auto& [id, position] : index_) ids.push_back(id);
        return ids;
    }

private:
    std::string file_;
    std::vector<Record> rows_;
    std::map<int, size_t> index_;
};

}  // namespace kb
