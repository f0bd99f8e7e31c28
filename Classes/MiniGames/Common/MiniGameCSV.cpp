#include "MiniGames/Common/MiniGameCSV.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

#include "Engine/Engine.h"
#include "Toolkit/Data/CsvText.h"

namespace MiniGame {
namespace {

using kb::csv::Fields;

constexpr char kBlanks[] = " \t\n\v\f\r";
/// Of a text that is read as a fraction.
constexpr size_t kLookedAt = 256;
constexpr size_t kDecimals = 7;

std::string getData(const Fields& line, size_t column) {
    return column < line.size() ? line[column] : std::string();
}

/// Blanks, a sign and digits. Where the number lies beyond an int, it is held at the nearer end.
int leadingWholeNumber(std::string_view text) {
    size_t at = std::min(text.find_first_not_of(kBlanks), text.size());
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    constexpr long long kBeyondInt = INT_MAX + 1LL;
    long long number = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        number = std::min(number * 10 + (text[at] - '0'), kBeyondInt);
    }
    return static_cast<int>(std::clamp<long long>(negative ? -number : number, INT_MIN, INT_MAX));
}

/// Blanks, one sign, and a decimal number or one in hexadecimal after "0x", whatever the locale. A number beyond a
/// double, endless or not a number reads as 0.
double leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool isHex = text.size() > 2 && (text.starts_with("0x") || text.starts_with("0X")) &&
                       (std::isxdigit(static_cast<unsigned char>(text[2])) || text[2] == '.');
    if (isHex) text.remove_prefix(2);
    if (text.starts_with('-')) return 0;  // A second sign.
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number,
                    isHex ? std::chars_format::hex : std::chars_format::general);
    if (!std::isfinite(number)) return 0;
    return negative ? -number : number;
}

}  // namespace

int Value::asInt() const {
    return type() == Type::String ? leadingWholeNumber(asString()) : engine::Value::asInt();
}

double Value::asDouble() const {
    if (type() != Type::String) return engine::Value::asDouble();
    std::string text = asString().substr(0, kLookedAt);
    if (const size_t point = text.find('.'); point != std::string::npos)
        text.resize(std::min(text.size(), point + 1 + kDecimals));
    return leadingNumber(text);
}

const Value& valueAt(const Row& row, std::string_view column) {
    static const Value* const kNone = new Value;  // Never destroyed: the arcade's singletons may read cells at exit.
    const auto found = row.find(column);
    return found == row.end() ? *kNone : found->second;
}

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
