/*
 * Gives the story screens short ways to the shared managers: table rows, texts, switches, ads,
 * sounds and mission reports. It keeps no state of its own; each call asks the manager concerned.
 * The mission functions build their names in one place, so that a beginning and its completion
 * match.
 */
#include "Game/Story.h"

#include "AppShell/AppShell.h"
#include "Toolkit/Data/LanguageDataTable.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace kb::story {
namespace {

template <class Table>
auto* rowOf(Table* table, int id) {
    // A missing table and a missing row both come back as null, so callers need only one check.
    return table ? table->find(id) : nullptr;
}

std::string missionName(Stage stage, int level) {
    // Level 18 with `Stage::Rating` gives "GamePlay-Level-18-5". The enum's numbers are part of
    // the name, so changing them changes what is reported.
    return format("GamePlay-Level-%d-%d", level, static_cast<int>(stage));
}

}  // namespace

UserInfo& player() {
    // This is the shared record, not a copy: a role set through it in one screen is read by the
    // next.
    return *DataManager::getInstance()->getUserInfo();
}

FunctionData* toolRow(int id) {
    return rowOf(DataManager::getInstance()->getFunciontDataTable(), id);
}

const DramaData* dramaRow(int id) {
    return rowOf(DataManager::getInstance()->getDramaDataTable(), id);
}

const TaskIntroData* taskIntroRow(int id) {
    return rowOf(DataManager::getInstance()->getTaskIntroDataTable(), id);
}

const CheckpointData* checkpointRow(int id) {
    return rowOf(DataManager::getInstance()->getCheckpointDataTable(), id);
}

const std::string& text(const std::string& key) {
    return LanguageDataTable::getInstance()->GetLanguage(key);
}

bool isSwitchedOn(const std::string& remoteSwitch, bool fallback) {
    return AppConfig::getInstance()->getGameFunctionSettingBool(remoteSwitch, fallback);
}

int currentLevel() {
    // The getter returns a function, which the second pair of parentheses calls for the level of
    // this moment.
    return QNAnalytics::getLevelGetter()();
}

void beginMission(Stage stage, int level) {
    QNAnalytics::onMissionBegin(missionName(stage, level));
}

void completeMission(Stage stage, int level) {
    QNAnalytics::onMissionCompleted(missionName(stage, level));
}

void hideBanner() {
    QNADManager::showBanner(false, true, "");
}

void hideSticker() {
    QNADManager::showMCAdStickee(false, "", 0);
}

void playButtonSound() {
    SoundManager::getInstance()->playButtonSound();
}

void setLocalizedPicture(Button* button, const std::string& englishFile) {
    if (button) button->setPicture(localizedFile(englishFile));
}

void logAssertion(const char* source, const char* operation, const std::string& what, std::source_location where) {
    // The line is the caller's, because the default argument is evaluated at the call. The
    // function's name comes from `operation`, not from `where`.
    log::error("%s function:%s line:%d: %s", source, operation, static_cast<int>(where.line()), what.c_str());
}

}  // namespace kb::story
