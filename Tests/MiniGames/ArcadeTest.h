// The fixture of the arcade's own tests.
#pragma once

#include "MiniGames/MiniGameMainPage.h"
#include "MiniGames/MiniGameReminder.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/MiniGames/ArcadePlay.h"

namespace driver {

class ArcadeTest : public GameTest {
public:
    /// Launches into a free play of the game, and gives it once play has begun.
    static MiniGameLayer& startFreePlay(int gameId) {
        launchGameAt([gameId] { return MiniGameReminder::scene(gameId, false); });
        return play::startArcadeGame();
    }

    /// Drops the free play that is running for a new one of the same game.
    static MiniGameLayer& playAgain() {
        if (engine::director().input().isTouching()) release();
        engine::director().replaceScene(MiniGameReminder::scene(miniGames().getGlobleGameId(), false));
        return play::startArcadeGame();
    }

    /// Replaces the catalogue with that of a table's text.
    static void setCatalogue(const std::string& table, MiniGameSetting setting = {}) {
        const std::string file = dataFolder() + "games.csv";
        engine::files::write(file, table);
        MiniGameData::getInstance()->initGame(file, setting);
    }
};

}  // namespace driver
