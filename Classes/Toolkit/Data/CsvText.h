// The splitting rules of the design tables, shared by every table reader of the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kb::csv {

using Fields = std::vector<std::string>;

/// Cuts at line feeds. Empty lines vanish and a carriage return before a line feed is dropped, so a line of only a
/// carriage return is an empty line, and one at the very end of the text stays.
std::vector<std::string> StringSplit(std::string_view text);

/// Cuts at any of the separators. A field may be quoted, with "" for a quote. An empty line has no fields.
Fields split(std::string_view line, std::string_view separators = ",");

/// The fields of every line.
std::vector<Fields> splitTable(std::string_view text, std::string_view separators = ",");

/// Cuts a list such as "1/2/3". Empty entries count, but a separator at the end adds none.
std::vector<std::string> splitList(std::string_view text, char separator);

}  // namespace kb::csv
