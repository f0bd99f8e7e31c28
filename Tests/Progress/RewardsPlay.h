// Plays the reward screens that other scenes open.
#pragma once

namespace play {

/// From a gift box that is about to show until it has closed by its done button. Gives the taps that it took.
int winGiftBox();

/// From a chest scene that is about to show until it has gone: watches every video that it offers, and claims.
void claimChest();

/// Closes the daily bonus's pop-up, if that is open.
void declineDailyBonus();

}  // namespace play
