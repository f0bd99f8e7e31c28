// Finds the handbook's entries on its page, by pointer only.
#pragma once

#include <string>

#include "Tests/Driver/Driver.h"

namespace play {

/// The play button of that entry, or null while its row lies outside the list's view.
engine::Node* handBookButton(const std::string& title);
/// An entry's row, pressed below its title, where only the row's own picture shows.
driver::Target handBookRow(engine::Node* button);
/// From the handbook's page, scrolls its list until that entry shows, and taps the entry's row.
void openHandBookEntry(const std::string& title);

}  // namespace play
