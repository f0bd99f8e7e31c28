// What a player sees of the sorting game.
#pragma once

namespace play {

/// Swipes the front toy towards the box that shows it, or away from that box.
void swipeFrontToy(bool rightly);

}  // namespace play
