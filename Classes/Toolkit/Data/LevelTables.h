// The tables that drive the story levels: one of steps for each level, and one of tools.
#pragma once

#include "Toolkit/Data/StoryTable.h"

namespace kb {

/// One step of a story level: its pictures and the tools on offer. The six levels' tables share it.
class StepData {
public:
    /// How the tools bar's icons move in and between steps; the tools bar gives the numbers their meaning.
    enum class eToolsBarIconMoveType : int {};

    explicit StepData(const CsvRow& row);

    int id() const { return id_; }
    const std::string& getSceneBG() const { return sceneBG_; }
    const std::string& getToolsBarBG() const { return toolsBarBG_; }
    int getToolsEnterType() const { return toolsEnterType_; }
    int getToolsLevelType() const { return toolsLevelType_; }

    // The names that each level's table gives to the same columns.
    int getBackSpaID() const { return id_; }
    int getFaceSpaID() const { return id_; }
    int getFootSpaID() const { return id_; }
    int getHairSalonID() const { return id_; }
    int getChangeClothesID() const { return id_; }
    eToolsBarIconMoveType getEnterMoveType() const { return eToolsBarIconMoveType{toolsEnterType_}; }
    eToolsBarIconMoveType getLevelMoveType() const { return eToolsBarIconMoveType{toolsLevelType_}; }

    /// The ids of the tools, as text.
    std::vector<std::string> functionList;

private:
    int id_;
    std::string sceneBG_;
    std::string toolsBarBG_;
    int toolsEnterType_;
    int toolsLevelType_;
};

using BackSpaData = StepData;
using FaceSpaData = StepData;
using FootSpaData = StepData;
using HairSalonData = StepData;
using ChangeClothesData = StepData;
using GoHomeChangeClothesData = StepData;
using StepTable = StoryTable<StepData>;

class BackSpaDataTable : public StepTable {
public:
    BackSpaDataTable() : StepTable("GameData/BackSpa.csv") {}
    BackSpaData* getBackSpaData(int id) { return find(id); }
};

class FaceSpaDataTable : public StepTable {
public:
    FaceSpaDataTable() : StepTable("GameData/FaceSpa.csv") {}
    FaceSpaData* getFaceSpaData(int id) { return find(id); }
};

class FootSpaDataTable : public StepTable {
public:
    FootSpaDataTable() : StepTable("GameData/FootSpa.csv") {}
    FootSpaData* getFootSpaData(int id) { return find(id); }
};

class HairSalonDataTable : public StepTable {
public:
    HairSalonDataTable() : StepTable("GameData/HairSalon.csv") {}
    HairSalonData* getHairSalonData(int id) { return find(id); }
};

class ChangeClothesDataTable : public StepTable {
public:
    ChangeClothesDataTable() : StepTable("GameData/ChangeClothes.csv") {}
    ChangeClothesData* getChangeClothesData(int id) { return find(id); }
};

class GoHomeChangeClothesDataTable : public StepTable {
public:
    GoHomeChangeClothesDataTable() : StepTable("GameData/GoHomeChangeClothes.csv") {}
    GoHomeChangeClothesData* getChangeClothesData(int id) { return find(id); }
};

/// One tool of the tools bar.
class FunctionData {
public:
    enum class eFunctionIconMatchType : int {};

    explicit FunctionData(const CsvRow& row);

    int id() const { return functionID_; }
    int getFunctionID() const { return functionID_; }
    const std::string& getNormalIcon() const { return normalIcon_; }
    const std::string& getTouchedIcon() const { return touchedIcon_; }
    const std::string& getDisableIcon() const { return disableIcon_; }
    eFunctionIconMatchType getMatchType() const { return matchType_; }
    bool getIsDynamicRoot() const { return isDynamicRoot_; }
    /// The name of the node under which the targets are looked up.
    const std::string& getEndNodeRoot() const { return endNodeRoot_; }
    const std::string& getActionType() const { return actionType_; }
    const std::string& getExtraParam() const { return extraParam_; }
    int getExtraParam1() const { return extraParam1_; }
    const std::string& getArrowNode() const { return arrowNode_; }
    const std::string& getSoundPath() const { return soundPath_; }
    float getArrowScale() const { return arrowScale_; }

    /// Changes the row for the rest of the run.
    void setEndNodeRoot(std::string name) { endNodeRoot_ = std::move(name); }

    /// The names of the targets.
    std::vector<std::string> endNodeList;

private:
    int functionID_;
    std::string normalIcon_;
    std::string touchedIcon_;
    std::string disableIcon_;
    eFunctionIconMatchType matchType_;
    bool isDynamicRoot_;
    std::string endNodeRoot_;
    std::string actionType_;
    std::string extraParam_;
    int extraParam1_;
    std::string arrowNode_;
    std::string soundPath_;
    float arrowScale_;
};

class FunctionDataTable : public StoryTable<FunctionData> {
public:
    FunctionDataTable() : StoryTable("GameData/Function.csv") {}
    FunctionData* getFunctionData(int id) { return find(id); }
};

}  // namespace kb
