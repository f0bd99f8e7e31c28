// Owns the story's eleven tables and the story player's record.
#pragma once

#include <memory>

#include "Toolkit/Base/Singleton.h"
#include "Toolkit/Data/LevelTables.h"
#include "Toolkit/Data/ScriptTables.h"
#include "Toolkit/Data/UserInfo.h"

namespace kb {

// One shared instance holds the tables for every reader. The getters lend plain pointers: the
// manager stays the owner, and as loading happens once, a table is not replaced under its users.
class DataManager : public Singleton<DataManager> {
public:
    /// Loads the tables, once for the whole run. The language table must have been loaded first.
    void loadDataTable();

    // Never null, and usable before the tables are loaded.
    UserInfo* getUserInfo() { return &userInfo_; }

    // Null until the tables are loaded.
    FunctionDataTable* getFunciontDataTable() { return functions_.get(); }
    FootSpaDataTable* getFootSpaDataTable() { return footSpa_.get(); }
    DramaDataTable* getDramaDataTable() { return dramas_.get(); }
    FaceSpaDataTable* getFaceSpaDataTable() { return faceSpa_.get(); }
    BackSpaDataTable* getBackSpaDataTable() { return backSpa_.get(); }
    ChangeClothesDataTable* getChangeClothesDataTable() { return changeClothes_.get(); }
    MissionDataTable* getMissionDataTable() { return missions_.get(); }
    TaskIntroDataTable* getTaskIntroDataTable() { return taskIntros_.get(); }
    // Its lookup is named getChangeClothesData too, so the table chosen here decides which file a
    // step comes from.
    GoHomeChangeClothesDataTable* getGoHomeChangeClothesDataTable() { return goHomeChangeClothes_.get(); }
    CheckpointDataTable* getCheckpointDataTable() { return checkpoints_.get(); }
    HairSalonDataTable* getHairSalonDataTable() { return hairSalon_.get(); }

private:
    // The loader takes each table's type from its pointer. A new table needs a member here and a
    // place in loadDataTable's list, or its getter stays null.
    std::unique_ptr<FunctionDataTable> functions_;
    std::unique_ptr<FootSpaDataTable> footSpa_;
    std::unique_ptr<DramaDataTable> dramas_;
    std::unique_ptr<FaceSpaDataTable> faceSpa_;
    std::unique_ptr<BackSpaDataTable> backSpa_;
    std::unique_ptr<ChangeClothesDataTable> changeClothes_;
    std::unique_ptr<MissionDataTable> missions_;
    std::unique_ptr<TaskIntroDataTable> taskIntros_;
    std::unique_ptr<GoHomeChangeClothesDataTable> goHomeChangeClothes_;
    std::unique_ptr<CheckpointDataTable> checkpoints_;
    std::unique_ptr<HairSalonDataTable> hairSalon_;
    UserInfo userInfo_;
    // Tells that loading was begun, not that the files could be read; a later call does not try
    // again.
    bool loaded_ = false;
};

}  // namespace kb
