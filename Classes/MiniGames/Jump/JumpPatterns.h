// The patterns in which the jump game lays its sweets out, and which of them comes at what height.
#pragma once

#include <string_view>
#include <vector>

namespace jump {

/// Lengths are in half units.
struct Pattern {
    int columnGap;
    int rowGap;
    /// How far from its edge of the screen the pattern may start.
    int startRange;
    /// How far each row lies right of the one below, in half sweets. A pattern that leans left starts at the right
    /// edge.
    float rowShift;
    /// From the bottom; '#' is a sweet.
    std::vector<std::string_view> rows;
};

/// Higher up, the patterns are sparser.
const Pattern& drawPattern(float height);
/// The space above a pattern that ends at the height, in half units.
int drawGap(float height);

}  // namespace jump
