#include "MiniGames/BirdFly/BirdFlyGameLayer.h"
#include "Tests/MiniGames/ArcadeTest.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace engine;
using namespace driver;
using namespace play;

namespace {

using BirdFly = ArcadeTest;
using Kind = BirdFlyElement::Kind;

/// One frame of a quick pilot, who makes for the next thing of the kind, or else for the next heart.
void flyTowards(Kind wanted) {
    const Vec2 bird = find<Bird>()->position();
    float height = 240;
    for (const BirdFlyElement* element : findAll<BirdFlyElement>()) {
        if (element->position().x < bird.x || (element->kind() != wanted && element->kind() != Kind::Heart)) continue;
        height = std::max(element->position().y, 130.f);
        break;
    }
    const bool isDown = director().input().isTouching();
    const bool wantsLift = bird.y < height && !find<Bird>()->isAtTheTop();
    // The last kind to meet is the dark cloud, after which the game takes no touch.
    wantsLift == isDown ? step() : isDown ? release() : press(anyNodeAt({240, 120}));
}

/// Flies, game after game, until the bird meets the kind. Gives the seconds that this added to the clock.
int meet(Kind kind) {
    const char* sound = BirdFlyElement::traitsOf(kind).sound;
    const auto gameSeconds = [] { return arcadeGame()->secondsLeft() + (arcadeGame()->frames() + 59) / 60; };
    for (int frame = 0; frame < 30000; ++frame) {
        if (!isArcadePlaying()) ArcadeTest::playAgain();
        const int before = gameSeconds();
        const int sounds = audio::timesPlayed(sound);
        flyTowards(kind);
        if (audio::timesPlayed(sound) > sounds && arcadeGame()->secondsLeft() > 0) return gameSeconds() - before;
    }
    fail("the bird never met it");
}

TEST_F(BirdFly, HeartsAndBalloonsChangeTheClockAndADarkCloudEndsControl) {
    startFreePlay(kBirdFlyGame);
    EXPECT_EQ(meet(Kind::Heart), 3);
    EXPECT_EQ(meet(Kind::WhiteBalloon), 1);
    screenshot("bird");
    EXPECT_EQ(meet(Kind::BlackBalloon), -3);
    EXPECT_EQ(meet(Kind::DarkCloud), 0);
    screenshot("bird-stunned");
    const int score = arcadeGame()->score();
    if (director().input().isTouching()) release();
    hold(anyNodeAt({240, 120}), 2);  // The cloud has ended control.
    EXPECT_FALSE(isArcadePlaying());
    openArcadeResult();
    EXPECT_EQ(shownNumber("finalScore"), score);
}

TEST_F(BirdFly, AHoldEndsAtTheTopAndTheGameWhenTheBirdIsDown) {
    const MiniGameLayer& game = startFreePlay(kBirdFlyGame);
    press(onArcadeGame({240, 120}));
    waitUntil([] { return find<Bird>()->isAtTheTop(); }, "the climb");
    waitFor<MiniGameGameOver>(2);
    EXPECT_LT(find<Bird>()->position().y, 50);
    EXPECT_NEAR(game.score(), (game.frames() * 3.5f + 80) / 5, 3);
}

}  // namespace
