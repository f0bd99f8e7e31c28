// The two clothes levels, in whatever role has been chosen.
#pragma once

namespace play {

/// Hangs up whatever the figure can take off.
void hangUpClothes();
/// Puts on all that the bar offers, which opens the display.
void dressFromBar();
/// Either level, from its start to having left it.
void playClothesLevel();

}  // namespace play
