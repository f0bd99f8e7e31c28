/*
 * Turns table rows into typed records, reading each column once by its header name.
 */
#include "Toolkit/Data/LevelTables.h"

namespace kb {

// A functionList cell "3/5/8" becomes three texts, which users must convert to look up a tool.
StepData::StepData(const CsvRow& row)
    : functionList(row.list("functionList", '/')),
      id_(row.integer("ID")),
      sceneBG_(row.text("sceneBackground")),
      toolsBarBG_(row.text("barBackground")),
      toolsEnterType_(row.integer("toolsEnterType")),
      toolsLevelType_(row.integer("toolsLevelType")) {}

// Only 1 makes the root dynamic. The match type is cast from the number unchecked, and an empty
// arrowScale reads as 0, not 1.
FunctionData::FunctionData(const CsvRow& row)
    : endNodeList(row.list("endNode", '/')),
      functionID_(row.integer("ID")),
      normalIcon_(row.text("normalIcon")),
      touchedIcon_(row.text("touchedIcon")),
      disableIcon_(row.text("disableIcon")),
      matchType_(eFunctionIconMatchType{row.integer("matchType")}),
      isDynamicRoot_(row.integer("isDynamicRoot") == 1),
      endNodeRoot_(row.text("endNodeRoot")),
      actionType_(row.text("actionType")),
      extraParam_(row.text("extraParam")),
      extraParam1_(row.integer("extraParam1")),
      arrowNode_(row.text("arrowNode")),
      soundPath_(row.text("soundPath")),
      arrowScale_(row.number("arrowScale")) {}

}  // namespace kb
