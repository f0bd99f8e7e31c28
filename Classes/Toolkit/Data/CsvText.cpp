/*
 * Splits table text in two passes, first into lines and then each line into fields. Two helpers
 * append to a field and return the index where they stopped, and the callers' loops step over the
 * separator found there. As lines are cut first, a quoted field cannot hold a line feed.
 */
#include "Toolkit/Data/CsvText.h"

#include <algorithm>

namespace kb::csv {
namespace {

constexpr char kQuote = '"';

/// Appends the text up to the next separator and answers where it stopped.
size_t advplain(std::string_view line, std::string& field, size_t start, std::string_view separators) {
    // With no separator left, find_first_of gives npos, which min turns into the end of the line.
    const size_t stop = std::min(line.find_first_of(separators, start), line.size());
    field += line.substr(start, stop - start);
    return stop;
}

/// The same from just inside an opening quote. What follows the closing quote belongs to the field too.
size_t advquoted(std::string_view line, std::string& field, size_t start, std::string_view separators) {
    for (size_t at = start; at < line.size(); ++at) {
        // The increment steps past the quote to look at the next character. In "a""b" the second
        // of the doubled quotes is then appended as text, while the last quote hands over to
        // advplain.
        if (line[at] == kQuote && !line.substr(++at).starts_with(kQuote)) return advplain(line, field, at, separators);
        field += line[at];
    }
    // An unclosed quote takes the rest of the line.
    return line.size();
}

}  // namespace

std::vector<std::string> StringSplit(std::string_view text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) {
            const bool dropsReturn = end < text.size() && text[end - 1] == '\r';
            lines.emplace_back(text.substr(start, end - start - dropsReturn));
        }
        start = end + 1;
    }
    return lines;
}

Fields split(std::string_view line, std::string_view separators) {
    Fields fields;
    if (line.empty()) return fields;
    // Running up to and including the size gives a closing separator its empty field: "a," yields
    // "a" and "".
    for (size_t at = 0; at <= line.size(); ++at) {
        std::string& field = fields.emplace_back();
        at = line.substr(at).starts_with(kQuote) ? advquoted(line, field, at + 1, separators)
                                                 : advplain(line, field, at, separators);
    }
    return fields;
}

std::vector<Fields> splitTable(std::string_view text, std::string_view separators) {
    std::vector<Fields> rows;
    for (const std::string& line : StringSplit(text)) rows.push_back(split(line, separators));
    return rows;
}

std::vector<std::string> splitList(std::string_view text, char separator) {
    std::vector<std::string> entries;
    // Stops before the size, unlike split: "1//2/" yields "1", "" and "2".
    for (size_t at = 0; at < text.size(); ++at) at = advplain(text, entries.emplace_back(), at, {&separator, 1});
    return entries;
}

}  // namespace kb::csv
