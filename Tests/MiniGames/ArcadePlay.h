// Plays the arcade's games, by pointer only.
#pragma once

#include <functional>

#include "MiniGames/Common/MiniGameLayer.h"
#include "Tests/Driver/Driver.h"

namespace play {

/// A scripted player acts on what it saw this long ago.
constexpr float kReactionSeconds = 0.4f;
constexpr int kReactionFrames = 24;

/// Plays from the moment that play begins, for as long as `isArcadePlaying`. It sees only the screen.
using ArcadePlayer = void (*)();

/// The game that is running, or null.
MiniGameLayer* arcadeGame();
bool isArcadePlaying();
/// The running game pressed at that point of its field, where the game or a piece of it takes the touches.
driver::Target onArcadeGame(engine::Vec2 point);
/// A thing on the running game's field, pressed where it shows, the game taking the touch for it: what the game draws
/// over it hides it.
driver::Target onArcadeGame(const driver::Target& thing);
/// The number that a digit label shows.
int shownNumber(const std::string& path);

/// From the tips page, through the count-down or the first tap, until play begins.
MiniGameLayer& startArcadeGame();
/// Has the game's scripted player play until the game is over.
void playArcadeGame();
/// From the end of play, by the banner's OK button, until the result page's buttons are ready.
void openArcadeResult();

/// Plays the target game that the town has opened, from its tips page until it is won and the street is back. Each
/// result page is read: a score that reached the target must offer done, and one that fell short restart. Gives the
/// tries that took, and fails after the last.
int winTargetGame(int mostTries = 6);

// The players; ArcadePlay.cpp has the table of them.
void playFindDiff();
void playCardMemory();
void playSorting();
void playWhackBoo();
void playJump();
void playBirdFly();
void playFishing();
void playBreakOut();
void playJumpLadder();

}  // namespace play
