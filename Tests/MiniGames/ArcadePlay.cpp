/*
 * Takes an arcade game from its tips page to its result, choosing the scripted player by the id of
 * the game that is running. Starting waits until play has really begun, then the player runs until
 * the game is over, and the result page is opened from the banner; the functions have to be called
 * in that order. They share no state of their own, but look up the game in the running scene each
 * time.
 */
#include "Tests/MiniGames/ArcadePlay.h"

#include "MiniGames/MiniGameReminder.h"
#include "MiniGames/Result/MiniGameResult.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

/// How a game is played, and whether it waits for a tap on its veil before it begins.
struct Player {
    ArcadePlayer play;
    bool startsOnTap = false;
};

// The flag has to be right both ways: waitForPlay waits for a veil where it is set, and fails on
// finding one where it is not.
const std::map<int, Player> kPlayers = {
    {kFindDiffGame, {playFindDiff}}, {kCardMemoryGame, {playCardMemory}}, {kSortingGame, {playSorting}},
    {kWhackBooGame, {playWhackBoo}}, {kJumpGame, {playJump, true}},       {kBirdFlyGame, {playBirdFly, true}},
    {kFishingGame, {playFishing}},   {kBreakOutGame, {playBreakOut}},     {kJumpLadderGame, {playJumpLadder}},
};

// The check comes first so that a game without a player fails with its id and not with a bare
// exception from at().
const Player& playerOfRunningGame() {
    const int id = miniGames().getGlobleGameId();
    if (!kPlayers.contains(id)) fail(format("there is no player for game %d", id));
    return kPlayers.at(id);
}

MiniGameLayer& waitForPlay() {
    MiniGameLayer& game = waitFor<MiniGameLayer>();
    if (playerOfRunningGame().startsOnTap) {
        tap(anyChildOf(pointOn(&waitFor<MiniGameTapLayer>(), windowSize().center())));
    } else if (find<MiniGameTapLayer>()) {
        fail(format("game %d waits for a tap, though it should begin by itself", miniGames().getGlobleGameId()));
    }
    // Whether a tap or the count-down starts the game, leaving the Waiting state marks the
    // beginning.
    waitUntil([&] { return game.state() != MiniGameLayer::State::Waiting; }, "play to begin");
    return game;
}

}  // namespace

// Looks only among the direct children of the scene on top, so it gives null while another page,
// such as the pause, covers the game.
MiniGameLayer* arcadeGame() {
    for (const auto& child : director().runningScene()->children()) {
        if (auto* game = dynamic_cast<MiniGameLayer*>(child.get())) return game;
    }
    return nullptr;
}

MiniGameLayer& runningGame() {
    MiniGameLayer* game = arcadeGame();
    if (!game) fail("no game is running");
    return *game;
}

Target onArcadeGame(Vec2 point) {
    return anyChildOf(pointOn(&runningGame(), point));
}

Target onArcadeGame(const Target& thing) {
    return thing.heardBy(runningGame());
}

bool isArcadePlaying() {
    // A game stops in the step that adds its game-over banner, which takes every touch from then on: between frames
    // the two checks agree.
    return arcadeGame() && arcadeGame()->isPlaying() && !find<MiniGameGameOver>();
}

// The label must hold a number: std::stoi throws on empty text or text that starts with no digits.
int shownNumber(const std::string& path) {
    return std::stoi(node<MiniGameImageLabelSprite>(path).getText());
}

MiniGameLayer& startArcadeGame() {
    waitFor<MiniGameReminder>();
    tap("start");
    return waitForPlay();
}

void playArcadeGame() {
    playerOfRunningGame().play();
    // A player stops as soon as the game does, perhaps with the finger still down. That touch must
    // end before the next tap.
    if (director().input().isTouching()) release();
}

void openArcadeResult() {
    waitFor<MiniGameGameOver>();
    waitUntil([] { return node<MenuItem>("ok").isEnabled(); }, "the OK button");
    tap("ok");
    // The capture waits for the page once and keeps a reference to it; after that only isReady is
    // asked again and again.
    waitUntil([&page = waitFor<MiniGameResult>()] { return page.isReady(); }, "the result page");
}

// Each lost try ends with a restart, which goes straight back to waitForPlay without the tips
// page. mostTries must be at least 1, as the count starts there and is compared for equality: with
// 2, the second loss fails.
int winTargetGame(int mostTries) {
    startArcadeGame();
    for (int tries = 1;; ++tries) {
        playArcadeGame();
        openArcadeResult();
        if (shownNumber("finalScore") >= shownNumber("finalTarget")) {
            tap("done");
            // Waits out the change of scene too, so that the caller finds the street ready for
            // touches.
            waitUntil([] { return !director().isChangingScene() && !arcadeGame(); }, "the street");
            return tries;
        }
        if (tries == mostTries) fail(format("game %d was lost %d times", miniGames().getGlobleGameId(), tries));
        tap("restart");
        waitForPlay();
    }
}

}  // namespace play
