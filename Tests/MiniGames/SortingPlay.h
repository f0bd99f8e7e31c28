// What a player sees of the sorting game.
#pragma once

namespace play {

/// Swipes the front toy towards the box that shows it, or away from that box.
void swipeFrontToy(bool rightly);
/// Swipes the front toy into its box, and waits until the next one has come down to the front, or the game is over.
void sortFrontToy();

}  // namespace play
