/*
 * Turns the script's rows into records and translates their names and texts on the way. The
 * translation is stored in the record, so the language table must be filled before a row is built,
 * and loading it later changes nothing here.
 */
#include "Toolkit/Data/ScriptTables.h"

#include "Toolkit/Data/LanguageDataTable.h"

namespace kb {
namespace {

// An unknown key gives an empty text, not the key itself.
std::string translate(const std::string& key) {
    return LanguageDataTable::getInstance()->GetLanguage(key);
}

/// An empty cell stands for the key "<table>_<column>_<id>".
std::string translateOrDefault(const CsvRow& row, const std::string& table, const std::string& column, int id) {
    const std::string& key = row.text(column);
    // With an empty Content cell, drama 12 looks up "DramaScene_Content_12". A key that is given
    // but unknown does not fall back to this default.
    return translate(key.empty() ? LanguageDataTable::FormatLanguageKey(table, column, id) : key);
}

}  // namespace

// The lists are cut at commas, so a cell with several animations must be quoted in the file:
// "a,b". The default key of content_ uses dramaID_, which must therefore stay declared before it.
DramaData::DramaData(const CsvRow& row)
    : animationBeforeShowTextList(row.list("AnimationBeforeShowText", ',')),
      animationAfterShowTextList(row.list("AnimationAfterShowText", ',')),
      dramaID_(row.integer("DramaID")),
      dramaGroupID_(row.integer("DramaGroupID")),
      spineFileName_(row.text("SpineFileName")),
      animationShowTextKeyName_(row.text("AnimationShowTextKeyName")),
      openChooseUserLayer_(row.integer("OpenChooseUserLayer")),
      nextDramaID_(row.integer("NextDramaID")),
      nextTaskIntroID_(row.integer("NextGoTaskIntroID")),
      roleName_(translate(row.text("RoleName"))),
      content_(translateOrDefault(row, "DramaScene", "Content", dramaID_)),
      levelID_(row.integer("LevelID")) {}

// Holds numbers only, so it needs no texts.
CheckpointData::CheckpointData(const CsvRow& row)
    : checkpointID_(row.integer("ID")),
      nextDramaID_(row.integer("GoToDramaID")),
      previewDramaID_(row.integer("PreviewDramaID")),
      levelID_(row.integer("LevelID")) {}

// Both names build their default keys from missionID_, so it must remain the first of these
// members.
MissionData::MissionData(const CsvRow& row)
    : missionID_(row.integer("ID")),
      iconBG_(row.text("IconBG")),
      icon_(row.text("Icon")),
      roleName_(translateOrDefault(row, "Mission", "RoleName", missionID_)),
      missionName_(translateOrDefault(row, "Mission", "MissionName", missionID_)),
      lockType_(row.integer("LockType")),
      lockParam_(row.integer("LockParam")),
      linkTaskID_(row.integer("LinkTaskID")),
      linkParam_(row.integer("LinkParam")) {}

// These two names have no default key: their cells must hold one.
TaskIntroData::TaskIntroData(const CsvRow& row)
    : taskIntroID_(row.integer("ID")),
      roleImage_(row.text("RoleImage")),
      taskImage_(row.text("TaskImage")),
      roleName_(translate(row.text("RoleName"))),
      taskName_(translate(row.text("TaskName"))),
      checkpointID_(row.integer("CheckpointID")) {}

}  // namespace kb
