// The handbook's entries, unlocked by playing and then replayed from its page.
#include "Common/Scenes/HandBookScene.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Coloring/ColoringPlay.h"
#include "Tests/Home/HomePlay.h"
#include "Tests/Hospital/ClinicPlay.h"
#include "Tests/Hospital/TreatmentsPlay.h"
#include "Tests/Journey/DayPlay.h"
#include "Tests/Journey/Onlooker.h"
#include "Tests/Journey/Outcome.h"
#include "Tests/Progress/HandBookPlay.h"
#include "Tests/Race/RacePlay.h"
#include "Tests/RestPlace/Rooms/RoomsPlay.h"
#include "Tests/Town/TownPlay.h"

using namespace driver;
using namespace engine;

namespace {

// A row of the table: the title finds the entry on the handbook's page, and the playthrough plays
// it from its start back to the handbook.
struct Entry {
    const char* title;
    void (*playthrough)();
    /// Finishing it moves the day on even from the handbook, if its place is yet to come today.
    bool alwaysCounts = false;
};

// The titles must match those that the handbook shows, since openEntry looks entries up by them.
// The three rows marked true are left out of the morning's replay.
const Entry kEntries[] = {
    {"Dressing Room", [] { play::dressNurse(); }, true},
    {"Sprained Foot", [] { play::curePatient(0); }},
    {"Smelly Foot", [] { play::curePatient(1); }},
    {"Splinter Trouble", [] { play::curePatient(2); }},
    {"Prickly Foot", [] { play::curePatient(3); }},
    {"Pharmacy", play::servePharmacy, true},
    {"Makeup", play::putOnMakeup},
    {"Dress up", play::dressUp},
    {"Hover-board Racing", play::playRace},
    {"Coloring Book", play::colorACard},
    {"Doodle", play::doodle},
    {"Photo Shot", play::takePhoto},
    {"Spa", play::takeBath},
    {"Wake Up", play::wakeUp, true},
};

/// What is stored of the way through the day, and the balance.
std::map<std::string, int> wayThroughTheDay() {
    // Everything goes into one map, so that a single comparison before and after a replay covers
    // it all and a failure names the key that changed.
    std::map<std::string, int> stored = {{"balance", balance()}};
    for (const char* key : {"CurrentDay", "CurrentMainLevel", "CurrentPlace", "UserLevel"}) {
        stored[key] = settings().getInt(key);
    }
    for (int place = 0; place < GameDataService::kPlaceCount; ++place) {
        for (const char* word : {"SubLevel", "SubLevelUnlock", "NewMiniGame"}) {
            const std::string key = std::to_string(place) + word;
            stored[key] = settings().getInt(key);
        }
    }
    return stored;
}

void openEntry(const std::string& title) {
    play::openHandBookEntry(title);
    play::startActivity();
}

// Each test begins after the first day has been played to its end, because playing is what unlocks
// the entries. The day under test is therefore the second, and finishing it leads to the morning
// of day 3.
class Replays : public GameTest {
protected:
    Replays() {
        forbidWarnings();
        launchGame();
        play::enterTown();
        play::finishDay(play::Calendar::kComes);
    }

    // Replays the chosen entries one after another in a single visit to the handbook. The state is
    // noted only once the map has settled, and every replay is compared with that same note, so
    // changes cannot add up unseen. It returns void because the ASSERT macros need that.
    static void replayAll(play::Calendar calendar, const std::function<bool(const Entry&)>& isChosen) {
        play::settleOnMap(calendar);
        const auto before = wayThroughTheDay();
        tap("handBookButton");
        waitFor<HandBookScene>();
        for (const Entry& entry : kEntries) {
            if (!isChosen(entry)) continue;
            SCOPED_TRACE(entry.title);
            openEntry(entry.title);
            entry.playthrough();
            waitFor<HandBookScene>();
            // The handbook must be the only scene left; a playthrough that came back by pushing a
            // new one would pile them up.
            ASSERT_EQ(director().sceneCount(), 1);
            ASSERT_EQ(wayThroughTheDay(), before);
        }
        tap("closeButton");
    }

    Onlooker onlooker_;
};

TEST_F(Replays, InTheEveningEveryEntryReturnsToTheHandbookAndChangesNoProgress) {
    // An entry added to the handbook without a row in the table fails here instead of going
    // unplayed.
    ASSERT_EQ(std::ssize(kEntries), HandBookService::getInstance()->getHandBookDataCount());
    const play::Calendar calendar = play::playUntilDue(GameDataService::kEveningHome, play::Calendar::kComes);
    replayAll(calendar, [](const Entry&) { return true; });
    play::finishDay(play::Calendar::kNone);
    expectMorningOfDay(3);
}

TEST_F(Replays, InTheMorningTheyDoNotCountForTheDayToCome) {
    replayAll(play::Calendar::kComes, [](const Entry& entry) { return !entry.alwaysCounts; });
    play::finishDay(play::Calendar::kNone);
    expectMorningOfDay(3);
}

}  // namespace
