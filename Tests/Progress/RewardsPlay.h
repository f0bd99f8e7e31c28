// Plays the reward screens that other scenes open.
#pragma once

namespace play {

/// From a gift box that is about to show until it has closed by its done button. Gives the taps that it took, and fails
/// when the box is not won in a few tries.
int winGiftBox();

/// From a chest scene that is about to show until it has gone: with videos watches the one that opens the chest and
/// the one that doubles the prize, then claims.
void claimChest(bool withVideos);

/// Whether a map that opens now offers the daily bonus: it does while the day's bonus is neither claimed nor declined,
/// unless the charging boost offers itself instead.
bool isDailyBonusOffered();
/// Waits for the daily bonus's pop-up, and closes it; fails when it never comes.
void declineDailyBonus();

}  // namespace play
