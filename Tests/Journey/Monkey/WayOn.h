// The proof that rough handling has left a way on. A calm player, who has only the pointer and knows no screen, must
// get out of every scene that is open: by its buttons or, where it has no exit, by finishing it.
#pragma once

#include "Tests/Journey/Monkey/Watch.h"

namespace monkey {

/// Fails when the watch's lowest scene is still there after several times the moves that any screen needs.
void findWayOn(const Watch& watch, unsigned seed);

}  // namespace monkey
