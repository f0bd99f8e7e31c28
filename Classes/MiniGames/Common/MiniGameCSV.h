// Reads the arcade's design tables: one map from column name to text for each line under the header.
#pragma once

#include <initializer_list>

#include "Engine/Storage/Value.h"

namespace MiniGame {

using Value = engine::Value;
using Row = engine::ValueMap;
using Table = std::vector<Row>;

class CSV {
public:
    /// A file that cannot be read, or that lacks a required column, is logged and has no rows.
    static Table parser(const std::string& path, std::initializer_list<const char*> required = {});
};

}  // namespace MiniGame
