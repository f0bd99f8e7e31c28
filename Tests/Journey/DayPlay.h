// Whole days in the town, by pointer only, from wherever the stored progress stands and with videos on or off:
//     launchGame();
//     play::enterTown();
//     play::finishDay();
// A place or a day begins and ends when the town map, or the night before it, is about to show.
#pragma once

#include "Progress/GameDataService.h"

namespace play {

/// Goes to the place that the map points at, and does what is left to do there.
void finishDuePlace();
/// Plays on until that place is the next to go to.
void playUntilDue(GameDataService::SCENE place);
/// Plays on until the player has gone to sleep.
void finishDay();

/// One room of the hospital: a treatment that is about to show, and its foot test.
void curePatient(int patientIndex);

}  // namespace play
