// Whole days in the town, by pointer only, from wherever the stored progress stands and with videos on or off:
//     launchGame();
//     play::enterTown();
//     play::finishDay(play::Calendar::kComes);
// A place or a day begins and ends when the town map, or the night before it, is about to show; the caller says
// whether that map pops its calendar, and the day after a finished place is known.
#pragma once

#include "Progress/GameDataService.h"
#include "Tests/Town/TownPlay.h"

namespace play {

/// Goes to the place that the map points at, and does what is left to do there. Gives whether the next map pops its
/// calendar: it does when the place ended the day.
Calendar finishDuePlace(Calendar calendar);
/// Plays on until that place is the next to go to, and gives whether its map pops the calendar.
Calendar playUntilDue(GameDataService::SCENE place, Calendar calendar);
/// Plays on until the player has gone to sleep; the night then leads to a map with the calendar.
void finishDay(Calendar calendar);

/// One room of the hospital: a treatment that is about to show, and its foot test.
void curePatient(int patientIndex);

}  // namespace play
