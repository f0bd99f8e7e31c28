// The story's script: dramas, checkpoints, missions and task intros. Names and texts are translated as they load.
#pragma once

#include "Toolkit/Data/StoryTable.h"

namespace kb {

/// One line of a cut-scene.
class DramaData {
public:
    explicit DramaData(const CsvRow& row);

    int id() const { return dramaID_; }
    int getDramaID() const { return dramaID_; }
    int getDramaGroupID() const { return dramaGroupID_; }
    /// The actors' skeleton.
    const std::string& getSpineFileName() const { return spineFileName_; }
    /// The animation that plays while the text shows.
    const std::string& getAnimationShowTextKeyName() const { return animationShowTextKeyName_; }
    /// Not 0 when the role choice follows the line.
    int getOpenChooseUserLayer() const { return openChooseUserLayer_; }
    int getNextDramaID() const { return nextDramaID_; }
    int getNextTaskIntroID() const { return nextTaskIntroID_; }
    const std::string& getRoleName() const { return roleName_; }
    const std::string& getContent() const { return content_; }
    int getLevelID() const { return levelID_; }

    /// The animations that play before the text shows.
    std::vector<std::string> animationBeforeShowTextList;
    /// Those that play after it.
    std::vector<std::string> animationAfterShowTextList;

private:
    int dramaID_;
    int dramaGroupID_;
    std::string spineFileName_;
    std::string animationShowTextKeyName_;
    int openChooseUserLayer_;
    int nextDramaID_;
    int nextTaskIntroID_;
    std::string roleName_;
    std::string content_;
    int levelID_;
};

class DramaDataTable : public StoryTable<DramaData, true> {
public:
    DramaDataTable() : StoryTable("GameData/DramaScene.csv") {}
    DramaData* getDramaData(int id) { return find(id); }
};

/// One level in one role; its id is role x 1000 + scene id.
class CheckpointData {
public:
    explicit CheckpointData(const CsvRow& row);

    int id() const { return checkpointID_; }
    int getCheckpointID() const { return checkpointID_; }
    int getNextDramaID() const { return nextDramaID_; }
    int getPreviewDramaID() const { return previewDramaID_; }
    int getLevelID() const { return levelID_; }

private:
    int checkpointID_;
    int nextDramaID_;
    int previewDramaID_;
    int levelID_;
};

class CheckpointDataTable : public StoryTable<CheckpointData, true> {
public:
    CheckpointDataTable() : StoryTable("GameData/Checkpoint.csv") {}
    CheckpointData* getCheckpointData(int id) { return find(id); }
};

/// One entry of the mission list.
class MissionData {
public:
    explicit MissionData(const CsvRow& row);

    int id() const { return missionID_; }
    int getMissionID() const { return missionID_; }
    const std::string& getIconBG() const { return iconBG_; }
    const std::string& getIcon() const { return icon_; }
    const std::string& getRoleName() const { return roleName_; }
    const std::string& getMissionName() const { return missionName_; }
    int getLockType() const { return lockType_; }
    int getLockParam() const { return lockParam_; }
    /// The task intro that replays the mission.
    int getLinkTaskID() const { return linkTaskID_; }
    int getLinkParam() const { return linkParam_; }

private:
    int missionID_;
    std::string iconBG_;
    std::string icon_;
    std::string roleName_;
    std::string missionName_;
    int lockType_;
    int lockParam_;
    int linkTaskID_;
    int linkParam_;
};

class MissionDataTable : public StoryTable<MissionData, true> {
public:
    MissionDataTable() : StoryTable("GameData/Mission.csv") {}
    MissionData* getMissionData(int id) { return find(id); }
    std::vector<int> getAllMissionIDList() const { return ids(); }
};

/// The pop-up that introduces a task.
class TaskIntroData {
public:
    explicit TaskIntroData(const CsvRow& row);

    int id() const { return taskIntroID_; }
    int getTaskIntroID() const { return taskIntroID_; }
    const std::string& getRoleImage() const { return roleImage_; }
    const std::string& getTaskImage() const { return taskImage_; }
    const std::string& getRoleName() const { return roleName_; }
    const std::string& getTaskName() const { return taskName_; }
    int getCheckpointID() const { return checkpointID_; }

private:
    int taskIntroID_;
    std::string roleImage_;
    std::string taskImage_;
    std::string roleName_;
    std::string taskName_;
    int checkpointID_;
};

class TaskIntroDataTable : public StoryTable<TaskIntroData, true> {
public:
    TaskIntroDataTable() : StoryTable("GameData/TaskIntro.csv") {}
    TaskIntroData* getTaskIntroData(int id) { return find(id); }
    std::vector<int> getAllTaskIntroIDList() const { return ids(); }
};

}  // namespace kb
