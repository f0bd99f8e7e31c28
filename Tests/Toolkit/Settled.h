// Waiting for things that come in by growing or fading, which a wait for stillness alone does not see.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>

#include "Tests/Driver/Driver.h"

namespace driver {

/// Waits until the node shows and has for a few frames neither moved, grown nor faded, as a dialog has once it is in.
inline void waitUntilSettled(const Target& target) {
    struct Look {
        engine::Vec2 low;
        engine::Vec2 high;
        int opacity;
        bool operator==(const Look&) const = default;
    };
    constexpr int kSettledFrames = 6;
    std::optional<Look> last;
    int settledFrames = 0;
    const auto isSettled = [&] {
        const engine::Node* node = target.node();
        if (!isOnScreen(node)) return false;
        const Look now{node->toWorld({}), node->toWorld(node->contentSize().at({1, 1})), node->displayedColor().a};
        settledFrames = std::exchange(last, now) == now ? settledFrames + 1 : 0;
        return settledFrames >= kSettledFrames;
    };
    waitUntil(isSettled, target.description() + " to settle");
}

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
