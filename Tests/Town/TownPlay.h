// The ways through the town, by pointer only. With the activities' own playthroughs between them they make a whole day:
//     launchGame();
//     play::enterTown();
//     play::goToDuePlace(play::Calendar::kComes);
//     play::admitPatients();
//     play::openHospitalRoom(0);
//     play::dressNurse();
#pragma once

#include <string>
#include <vector>

namespace play {

/// From the title, skipping the opening, until the town map is about to show.
void enterTown();

/// Whether the town map that is about to show pops its calendar. It does after the opening, and where it begins a
/// day: after the night, and on the first day at the hospital. The map forgets which as it opens, so the caller says.
enum class Calendar { kNone, kComes };

/// From a town map that is about to show (or the night before it): declines the daily bonus, closes the calendar and
/// waits out the walk, until the finger points at a place. Fails when the calendar does not come as the caller says.
void settleOnMap(Calendar calendar);
/// The same, then taps that place and plays through its preview, which every place but the hospital has, until its
/// scene is about to show.
void goToDuePlace(Calendar calendar);

/// From an instruction page that is about to show, until its activity is.
void startActivity();

/// From the hospital building: puts the patients to bed unless they are there, until the work map is about to show.
void admitPatients();
/// On the work map: wins the key of the gate before the next room from the gift box or the chest, whichever is offered.
/// Fails when no gate is closed there.
void passGate();
/// On the work map: waits for the nurse to stop before the next room, and fails when a gate is closed before it.
void reachOpenRoom();
/// Passes the gate before room 0 to 5 where one is closed, or else reaches the room, then opens it through its
/// instruction page, until its scene is about to show.
void openHospitalRoom(int room);

/// From a street that is about to show: taps through its announcements. Gives the activities' names that they showed.
std::vector<std::string> hearAnnouncements();
/// The same, then turns to the room's page and taps its button, whether it is locked or not.
void knockAtStreetRoom(int room);
/// Opens a room, counted from 0, until its scene is about to show. The odd ones are target games, which begin with
/// their tips page: go on with `play::winTargetGame`.
void openStreetRoom(int room);

/// From the work map or a street, until the town map is about to show.
void returnToMap();

}  // namespace play
