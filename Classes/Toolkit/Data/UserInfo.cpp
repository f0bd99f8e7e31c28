/*
 * Keeps the player's progress in members and copies it to the key-value store. Construction reads
 * the stored values once, and afterwards the getters answer from memory. The two id sets grow
 * through one shared helper, which updates the set first and then appends to the stored text.
 */
#include "Toolkit/Data/UserInfo.h"

#include <cstdlib>

#include "Engine/Storage/KeyValueStore.h"
#include "Toolkit/Data/CsvText.h"

using namespace engine;

namespace kb {
namespace {

constexpr char kShowRatingKey[] = "IsShowRatingLayer";
constexpr char kSavedDramaKey[] = "SavedDramaID";
constexpr char kMissionsKey[] = "FinishedMission";
constexpr char kCheckpointsKey[] = "FinishedCheckpoint";

/// A stored list has a comma before each id, so it also reads as holding 0, which is nobody's id.
std::set<int> storedIds(const char* key) {
    std::set<int> ids;
    for (const std::string& id : csv::splitList(settings().getString(key), ',')) ids.insert(std::atoi(id.c_str()));
    return ids;
}

void addId(std::set<int>& ids, const char* key, int id) {
    // A repeated id ends here, so the stored list doesn't grow when a level is passed again.
    if (!ids.insert(id).second) return;
    settings().setString(key, settings().getString(key) + "," + std::to_string(id));
    settings().flush();
}

}  // namespace

void UserInfo::readDataFromUserDefault() {
    showRatingLayer_ = settings().getBool(kShowRatingKey, true);
    savedDramaID_ = settings().getInt(kSavedDramaKey, kFirstDramaID);
    finishedMissions_ = storedIds(kMissionsKey);
    passedCheckpoints_ = storedIds(kCheckpointsKey);
}

void UserInfo::saveDramaID(int id) {
    // An equal id is still written, because setSavedDramaID may have put it in the member without
    // storing it.
    if (id < savedDramaID_) return;
    savedDramaID_ = id;
    settings().setInt(kSavedDramaKey, id);
    settings().flush();
}

void UserInfo::setShowRatingLayer(bool show) {
    showRatingLayer_ = show;
    settings().setBool(kShowRatingKey, show);
    settings().flush();
}

void UserInfo::passCheckpoint(eSceneID scene) {
    // The role must be set beforehand, as it is part of the id: scene 5 passed as Woman gives 2 *
    // 1000 + 5 = 2005.
    addId(passedCheckpoints_, kCheckpointsKey, checkpointID(roleType_, scene));
}

void UserInfo::setFinishMission(int id) {
    addId(finishedMissions_, kMissionsKey, id);
}

}  // namespace kb
