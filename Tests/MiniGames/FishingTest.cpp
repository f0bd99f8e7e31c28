/*
 * Checks what catches are worth, how they change the clock, and when sounds, bubbles, shells and
 * late bites come. Chance decides what swims by, so some tests play game after game up to a limit
 * until the case has occurred. The scoring test watches every frame and matches each gain in score
 * with the catch that was hooked first.
 */
#include "MiniGames/Fishing/SeaLife.h"
#include "Tests/MiniGames/ArcadeTest.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace engine;
using namespace driver;
using namespace play;

namespace {

using Fishing = ArcadeTest;

constexpr const char* kReelSound = "sound/MiniGames/Fishing/lagan.mp3";

bool isSpecial(const Catch& thing) {
    return pictureOf(thing).find('_') != std::string::npos;
}

// Shells, whose picture starts with "beike", are worth 10. Otherwise the number after the first
// letter decides: up to 5 gives 2 points, and a higher one gives 5.
int worthOf(const Catch& thing) {
    const std::string picture = pictureOf(thing);
    return picture.starts_with("beike") ? 10 : std::stoi(picture.substr(1)) <= 5 ? 2 : 5;
}

TEST_F(Fishing, CatchesScoreOnLandingAndASpecialFishAddsFiveSeconds) {
    startFreePlay(kFishingGame);
    std::set<int> worths;
    int specials = 0;
    // Goes on until all three worths and at least one special fish have been seen.
    for (int games = 0; worths.size() < 3 || specials == 0; ++games) {
        ASSERT_LT(games, 25);
        if (games > 0) playAgain();
        const MiniGameLayer& game = *arcadeGame();
        // Holds each catch from the hook to its landing. The references keep it alive after it has
        // left its parent, which is checked below.
        std::vector<Ref<Catch>> inTheAir;
        int score = 0, seconds = 30;
        setFrameObserver([&] {
            for (Catch* thing : findAll<Catch>()) {
                // A hooked catch is seen on many frames but may be noted only once, or its five
                // seconds would count again.
                if (thing->state() != Catch::State::Hooked || std::ranges::count(inTheAir, thing, &Ref<Catch>::get))
                    continue;
                inTheAir.push_back(thing);
                if (isSpecial(*thing)) seconds += 5, ++specials;
            }
            // The exchange stores the new score and gives back the old one, so the difference is
            // this frame's gain.
            const int gained = game.score() - std::exchange(score, game.score());
            if (gained == 0) return;
            ASSERT_EQ(inTheAir.front()->parent(), nullptr);
            EXPECT_TRUE(isSpecial(*inTheAir.front()) || gained == worthOf(*inTheAir.front()));
            worths.insert(gained);
            inTheAir.erase(inTheAir.begin());
        });
        playArcadeGame();
        // The observer refers to this round's local variables and has to go before they do.
        setFrameObserver({});
        // One special fish makes 35 seconds, which is 2100 frames.
        EXPECT_EQ(game.frames(), 60 * seconds);
    }
    EXPECT_THAT(worths, testing::ElementsAre(2, 5, 10));
    openArcadeResult();
}

TEST_F(Fishing, TheReelSoundsAgainAfterAPause) {
    startFreePlay(kFishingGame);
    const FishHook& hook = *find<FishHook>();
    while (!hook.holdsCatch() && isArcadePlaying()) tap(onArcadeGame({160, 120}));
    screenshot("fishing");
    EXPECT_EQ(audio::timesPlayed(kReelSound), 1);
    tap("pause");
    wait(1);  // Paused, the reel keeps quiet.
    EXPECT_EQ(audio::timesPlayed(kReelSound), 1);
    tap("resume");
    waitFor<MiniGameLayer>();
    step(2);  // The first frames of play again.
    // The sound returns only if the hook still holds its catch after the resume.
    EXPECT_EQ(audio::timesPlayed(kReelSound), hook.holdsCatch() ? 2 : 1);
}

/// Bubbles come on the last frame of a wait of three to six seconds; a shell comes on the frame after its wait of
/// three to eight.
TEST_F(Fishing, BubblesRiseAfterWholeSecondsAndAShellAFrameLater) {
    const MiniGameLayer& game = startFreePlay(kFishingGame);
    std::vector<int> bubbleFrames;
    int shellFrame = 0;
    size_t bubbles = 0;
    // With waits of at most 360 frames, 1500 frames leave room for at least four bubbles.
    while (game.frames() < 1500 && isArcadePlaying()) {
        step();
        const size_t now = findAll<BubbleTag>().size();
        if (now > bubbles) bubbleFrames.push_back(game.frames());
        bubbles = now;
        if (!shellFrame && find<ShellTag>()) shellFrame = game.frames();
    }
    ASSERT_GE(bubbleFrames.size(), 3u);
    for (size_t i = 0; i < bubbleFrames.size(); ++i) {
        // The first wait counts from the start of the game, the later ones from the bubble before.
        const int wait = bubbleFrames[i] - (i == 0 ? 0 : bubbleFrames[i - 1]);
        EXPECT_TRUE(wait % 60 == 0 && wait >= 180 && wait <= 360) << wait;
    }
    // The extra frame is taken off first: a wait of three seconds gives frame 181, and one of
    // eight gives frame 481.
    EXPECT_TRUE((shellFrame - 1) % 60 == 0 && shellFrame >= 181 && shellFrame <= 481) << shellFrame;
}

/// The hook stops where it is when the time is up. A fish that swims into it behind the game-over banner still bites.
TEST_F(Fishing, AFishStillBitesAHookLeftOutWhenTheTimeIsUp) {
    startFreePlay(kFishingGame);
    for (int games = 0;; ++games) {
        ASSERT_LT(games, 15) << "no fish came to a hook that was left out";
        if (games > 0) playAgain();
        const MiniGameLayer& game = *arcadeGame();
        const FishHook& hook = *find<FishHook>();
        // Half a second before the end at frame 1800, the hook is thrown too late to be back in
        // time.
        waitUntil([&] { return game.frames() >= 1770; }, "the last half second", 35);
        tap(onArcadeGame({160, 120}));
        waitFor<MiniGameGameOver>();
        // A catch made before the end proves nothing about a late bite, so another game is played.
        if (hook.holdsCatch()) continue;
        const auto hooked = [] {
            const auto fish = findAll<FishTag>();
            return std::ranges::any_of(fish, [](const FishTag* one) { return one->state() == Catch::State::Hooked; });
        };
        for (int frame = 0; frame < 600 && !hooked(); ++frame) step();
        if (!hooked()) continue;
        EXPECT_TRUE(hook.holdsCatch());
        screenshot("fishing-over-bite");
        return;
    }
}

}  // namespace
