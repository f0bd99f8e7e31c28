#include "MiniGames/MiniGameData.h"

#include "Engine/Engine.h"

void MiniGameData::initGame(const std::string&, MiniGameSetting) {
    NOT_BUILT_YET("MiniGameData::initGame");
}

void MiniGameData::setCurrentLevel(int level) {
    engine::settings().setInt("MiniGameData#CurrentLevel", level);
    engine::settings().flush();
}
