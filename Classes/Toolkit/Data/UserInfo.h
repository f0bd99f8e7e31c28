// The story player's record: the role, how far the story has got and what has been passed.
// Whatever is stored is flushed in the call that changes it.
#pragma once

#include <set>
#include <vector>

#include "Toolkit/Data/SceneID.h"

namespace kb {

class UserInfo {
public:
    enum class eRoleType { None = 0, Man = 1, Woman = 2, Boy = 3, Girl = 4 };

    static constexpr int kFirstDramaID = 1;

    /// The id of a level played in a role.
    static constexpr int checkpointID(eRoleType role, eSceneID scene) {
        return static_cast<int>(role) * 1000 + static_cast<int>(scene);
    }

    UserInfo() { readDataFromUserDefault(); }

    eRoleType getRoleType() const { return roleType_; }
    void setRoleType(eRoleType role) { roleType_ = role; }
    bool getInStory() const { return inStory_; }
    void setInStory(bool inStory) { inStory_ = inStory; }

    int getSavedDramaID() const { return savedDramaID_; }
    /// For this run only.
    void setSavedDramaID(int id) { savedDramaID_ = id; }
    /// Stores the id, unless a later drama has been reached.
    void saveDramaID(int id);

    bool getShowRatingLayer() const { return showRatingLayer_; }
    void setShowRatingLayer(bool show);

    /// Marks the level as passed in the current role.
    void passCheckpoint(eSceneID scene);
    bool isPassedCheckpointID(int id) const { return passedCheckpoints_.contains(id); }
    /// The largest id passed, or -1.
    int getLastPassCheckpointID() const { return passedCheckpoints_.empty() ? -1 : *passedCheckpoints_.rbegin(); }

    void setFinishMission(int id);
    std::vector<int> getFinishMissionIDList() const { return {finishedMissions_.begin(), finishedMissions_.end()}; }

    /// The level number reported to analytics; not stored.
    int currentLevel = 0;

private:
    void readDataFromUserDefault();

    eRoleType roleType_ = eRoleType::None;
    bool inStory_ = false;
    int savedDramaID_ = kFirstDramaID;
    bool showRatingLayer_ = true;
    std::set<int> finishedMissions_;
    std::set<int> passedCheckpoints_;
};

}  // namespace kb
