// Waiting for the word that goes round a web game's button.
#pragma once

#include <algorithm>

#include "Tests/Driver/Driver.h"

namespace driver {

/// Waits until the word that goes round a web game's button shows in full, every letter at its own size.
inline void waitUntilSpelledOut(const std::string& button) {
    const auto isSpelledOut = [&] {
        const engine::Node& wearer = node(button);
        if (wearer.children().empty()) return false;
        return std::ranges::all_of(wearer.children().back()->children(),
                                   [](const auto& letter) { return isOnScreen(&*letter) && letter->scale() == 1; });
    };
    waitUntil(isSpelledOut, "the word round \"" + button + '"');
}

}  // namespace driver
