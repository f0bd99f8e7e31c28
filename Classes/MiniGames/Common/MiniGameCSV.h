// Reads the arcade's design tables: one map from column name to text for each line under the header.
#pragma once

#include <initializer_list>

#include "Engine/Storage/Value.h"

namespace MiniGame {

/// A cell of the arcade's tables, or a text of its records. A text reads as a whole number only as far as its leading
/// digits go ("1e10" is 1), and as a fraction with at most seven decimals ("0.12345678" is 0.1234567).
class Value : public engine::Value {
public:
    using engine::Value::Value;

    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
};

using Row = std::map<std::string, Value, std::less<>>;
using Table = std::vector<Row>;

/// The row's cell in that column; a null value when there is none.
const Value& valueAt(const Row& row, std::string_view column);

class CSV {
public:
    /// A file that cannot be read, or that lacks a required column, is logged and has no rows.
    static Table parser(const std::string& path, std::initializer_list<const char*> required = {});
};

}  // namespace MiniGame
