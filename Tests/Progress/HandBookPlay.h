// Finds the handbook's entries on its page, by pointer only.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace play {

/// The play button of that entry, or null while its row lies outside the list's view.
engine::Node* handBookButton(const std::string& title);
/// From the handbook's page, scrolls its list until that entry shows, and taps the entry's play button.
void openHandBookEntry(const std::string& title);

}  // namespace play
