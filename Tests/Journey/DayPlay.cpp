/*
 * Plays a day by asking the stored progress what is due and running the matching entry of a table.
 * finishDuePlace does one place; playUntilDue and finishDay repeat it, handing on whether the next
 * map pops its calendar. The hospital and the streets start at their first unfinished activity, so
 * play can resume in the middle of a day.
 */
#include "Tests/Journey/DayPlay.h"

#include <span>

#include "Tests/Coloring/ColoringPlay.h"
#include "Tests/Home/HomePlay.h"
#include "Tests/Hospital/ClinicPlay.h"
#include "Tests/Hospital/TreatmentsPlay.h"
#include "Tests/MiniGames/ArcadePlay.h"
#include "Tests/Race/RacePlay.h"
#include "Tests/RestPlace/Rooms/RoomsPlay.h"
#include "Tests/Town/TownPlay.h"

using namespace driver;
using enum GameDataService::SCENE;

namespace play {
namespace {

using Place = GameDataService::SCENE;
using Playthrough = void (*)();

// The index is the hospital's sub level: with 3 finished, patients 2 and 3 and then the pharmacy
// remain.
constexpr Playthrough kHospitalRooms[] = {
    [] { dressNurse(); },   [] { curePatient(0); }, [] { curePatient(1); },
    [] { curePatient(2); }, [] { curePatient(3); }, servePharmacy,
};
constexpr Playthrough kShopActivities[] = {putOnMakeup, dressUp};
constexpr Playthrough kParkActivities[] = {playRace, colorACard, doodle};

int finishedIn(Place place) {
    return progress().getCurrentSubLevel(place);
}

void workInHospital() {
    admitPatients();
    for (int room = finishedIn(kHospital); room < std::ssize(kHospitalRooms); ++room) {
        openHospitalRoom(room);
        kHospitalRooms[room]();
    }
}

/// The street's rooms are its activities, with a target game between each two.
void strollAlong(Place street, std::span<const Playthrough> activities) {
    for (int next = finishedIn(street); next < std::ssize(activities); ++next) {
        if (!progress().isSubLevelUnlock(street, next)) {
            // Activities have even room numbers and target games the odd ones between: before
            // activity 1 comes room 1, then room 2.
            openStreetRoom(2 * next - 1);
            winTargetGame();
        }
        openStreetRoom(2 * next);
        activities[next]();
    }
}

void endDayAtHome() {
    // Both ways have to end the day, or finishDuePlace fails.
    finishedIn(kEveningHome) == 0 ? spendEvening() : goToSleep();
}

// Indexed by main level, so the order must follow SCENE.
constexpr Playthrough kPlaces[GameDataService::kPlaceCount] = {
    wakeUp,    workInHospital, [] { strollAlong(kShop, kShopActivities); }, [] { strollAlong(kPark, kParkActivities); },
    takePhoto, endDayAtHome,
};

}  // namespace

void curePatient(int patientIndex) {
    playTreatment(patientIndex);
    passFootTest();
}

Calendar finishDuePlace(Calendar calendar) {
    goToDuePlace(calendar);
    const int place = progress().getCurrentMainLevel();
    kPlaces[place]();
    // Without this check the loops below would replay for ever a place that does not count as
    // finished.
    if (progress().getCurrentMainLevel() == place) fail("the place was played, but the day has not moved on");
    return progress().getCurrentMainLevel() == kMorningHome ? Calendar::kComes : Calendar::kNone;
}

Calendar playUntilDue(Place place, Calendar calendar) {
    while (progress().getCurrentMainLevel() != place) calendar = finishDuePlace(calendar);
    return calendar;
}

void finishDay(Calendar calendar) {
    for (const int today = progress().getCurrentDay(); progress().getCurrentDay() == today;) {
        calendar = finishDuePlace(calendar);
    }
}

}  // namespace play
