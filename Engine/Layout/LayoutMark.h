// What a node remembers of the layout that made it. Private to the engine's sources.
#pragma once

#include "Engine/Formats/Formats.h"

namespace engine {

struct LayoutMark {
    /// A node of a file. The root of a nested file is also the node that embeds it, and so has several.
    struct Origin {
        uint32_t layout;
        uint32_t index;

        bool operator==(const Origin&) const = default;
    };

    std::vector<Origin> origins;
    // What the layout pass has to do.
    std::optional<formats::Lengths> position;
    std::optional<formats::Lengths> size;
    std::optional<formats::Lengths> innerSize;
    formats::Fit fit = formats::Fit::None;
};

}  // namespace engine
