/*
 * Plays short sound files through the audio functions and checks what those report back: whether
 * music plays, which file is current, how many effects are active and how often a file was played
 * or logged. Cases that hold both with and without a device run twice through a parameter, while
 * those about reading on another thread always open one. That reading ends at no fixed moment, so
 * these step the game in real time until a condition holds or time runs out.
 */
#include <thread>

#include "Tests/Driver/EngineTest.h"

using namespace engine;
using namespace driver;

namespace {

constexpr const char* kMusic = "sound/game.mp3";
constexpr const char* kClick = "sound/touch.mp3";
constexpr const char* kSnap = "sound/flashlightSwitch.mp3";  // a fifth of a second

/// Every rule holds in silence and on a device; the parameter says whether there is one.
class Audio : public EngineTest, public testing::WithParamInterface<bool> {
    // ALSOFT_DRIVERS is read by OpenAL Soft, and "null" picks its output that makes no sound, so a
    // device opens on a machine without a sound card. It must be set before openDevice; the 1
    // overwrites a value already in the environment.
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 1);
        if (GetParam()) {
            ASSERT_TRUE(audio::openDevice());
        }
    }
};

INSTANTIATE_TEST_SUITE_P(WithDevice, Audio, testing::Bool());

/// A device reads music, and effects loaded ahead, on a thread of its own.
class MusicOnDevice : public EngineTest {
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 1);
        ASSERT_TRUE(audio::openDevice());
    }
};

/// Steps the game in real time until the condition holds, for at most ten seconds.
bool stepUntil(const std::function<bool()>& condition) {
    // The condition is checked before the step, so one that already holds costs no frame.
    for (int frame = 0; frame < 1000; ++frame) {
        if (condition()) return true;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Catches a condition that came true only during the last step or sleep.
    return condition();
}

void stepFor(std::chrono::milliseconds time) {
    // The end is fixed when the closure is made, before the first step. The result is dropped, and
    // stepUntil's own limit of frames also bounds the wait.
    stepUntil([end = std::chrono::steady_clock::now() + time] { return std::chrono::steady_clock::now() >= end; });
}

TEST_P(Audio, PausedMusicResumesAndStoppedMusicStaysStopped) {
    audio::playMusic(kMusic);
    audio::pauseMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    audio::resumeMusic();
    EXPECT_TRUE(audio::isMusicPlaying());

    // Once stopped, neither a pause, a resume nor a change of volume may bring the music back.
    audio::stopMusic();
    audio::pauseMusic();
    audio::resumeMusic();
    audio::setMusicVolume(0.8f);
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_EQ(audio::currentMusic(), "");
}

TEST_F(MusicOnDevice, CountsAsPlayingWhileItIsReadAndKeepsAPauseFromThen) {
    audio::playMusic(kSnap, false);
    EXPECT_TRUE(audio::isMusicPlaying());
    // The pause comes while the file may still be read, so it has to be kept until the sound is
    // there. Were it lost, the fifth of a second would be over within the 600 ms and currentMusic
    // would be empty.
    audio::pauseMusic();
    stepFor(std::chrono::milliseconds(600));  // long enough to read it, and to hear it to the end
    EXPECT_EQ(audio::currentMusic(), kSnap);
    audio::resumeMusic();
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_TRUE(stepUntil([] { return !audio::isMusicPlaying(); })) << "the music was never heard to its end";
    EXPECT_EQ(audio::currentMusic(), "");
    EXPECT_EQ(audio::timesPlayed(kSnap), 1);
}

TEST_F(MusicOnDevice, MusicReplacedWhileItIsReadIsNeverHeard) {
    // Played once to its end, so that the snap needs no reading when it replaces the longer music
    // below.
    audio::playMusic(kSnap, false);
    ASSERT_TRUE(stepUntil([] { return !audio::isMusicPlaying(); }));
    audio::playMusic(kMusic);
    audio::playMusic(kSnap, false);  // read before, so heard at once
    stepFor(std::chrono::milliseconds(600));
    // By now the snap has ended, so music still playing could only be the replaced file, started
    // when its reading finished.
    EXPECT_FALSE(audio::isMusicPlaying()) << "the music that was replaced came back once it was read";
}

TEST_F(MusicOnDevice, ADamagedFileIsLoggedOnceWhenItHasBeenReadAndLeavesSilence) {
    const std::string damaged = dataFolder() + "bad.mp3";
    files::write(damaged, "no sound");
    expectError(damaged);
    audio::playMusic(damaged);
    EXPECT_EQ(audio::currentMusic(), damaged);
    EXPECT_TRUE(stepUntil([] { return audio::currentMusic().empty(); }));
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_EQ(timesLogged(damaged), 1);
}

TEST_F(MusicOnDevice, AnEffectIsLoadedAheadOnItsThreadAndAPlayBeforeItIsReadIsHeardAtOnce) {
    const std::string damaged = dataFolder() + "bad.mp3";
    files::write(damaged, "no sound");
    expectError(damaged);
    audio::preloadEffect(damaged);
    // Decoding inside the call would have logged the damage before it returned, so a count of zero
    // here shows that the work went elsewhere.
    EXPECT_EQ(timesLogged(damaged), 0) << "the effect was decoded on the game's thread";
    EXPECT_TRUE(stepUntil([&] { return timesLogged(damaged) == 1; })) << "the damage was never reported";

    audio::preloadEffect(kSnap);
    EXPECT_NE(audio::playEffect(kSnap), 0u);
    EXPECT_EQ(audio::activeEffects().size(), 1u) << "the effect waited for its reading";
}

using DeviceOpenedAside = EngineTest;

// In silence, music that does not loop is over at once.
TEST_F(DeviceOpenedAside, IsTheOneThatOpenDeviceWaitsForAndIsDroppedAtShutDownIfNot) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The first opening is dropped by shutDown; the second is the one that openDevice then waits
    // for.
    audio::openDeviceAside();
    audio::shutDown();
    audio::openDeviceAside();
    ASSERT_TRUE(audio::openDevice());
    audio::playMusic(kSnap, false);
    // Being still in play is what tells an open device from silence here.
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_TRUE(stepUntil([] { return !audio::isMusicPlaying(); }));
}

TEST_P(Audio, ALoopOutlastsAFloodOfClicksUntilItsOwnIdIsStopped) {
    const audio::EffectId loop = audio::playEffect(kClick, true);
    // Starting with 0 and the loop's id, the set refuses a click that failed, took the loop's id
    // or repeated an earlier click's.
    std::set<audio::EffectId> ids{0, loop};
    for (int i = 0; i < 300; ++i) EXPECT_TRUE(ids.insert(audio::playEffect(kClick)).second);
    audio::stopEffect(0);
    // Stops the last click by its id; the loop plays the same file and must go on.
    audio::stopEffect(audio::lastEffect().id);
    for (int i = 0; i < 3000 && audio::activeEffects().size() > 1; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(audio::activeEffects().size(), 1u);
    EXPECT_TRUE(audio::isLooping(kClick));
    audio::stopEffect(loop);
    EXPECT_FALSE(audio::isLooping(kClick));
    // The loop and 300 clicks make 301; stopping does not take a play back.
    EXPECT_EQ(audio::timesPlayed(kClick), 301);
}

TEST_P(Audio, AMissingOrDamagedFileGivesNoIdAndOneLine) {
    files::write(dataFolder() + "bad.mp3", "no sound");
    const std::string whole = files::read(kClick).value();
    // Nine tenths of a good file begins well and breaks off later, unlike the other file, which is
    // no sound from its first byte.
    files::write(dataFolder() + "cut.mp3", whole.substr(0, whole.size() * 9 / 10));
    for (const std::string& file :
         {std::string("sound/none.mp3"), dataFolder() + "bad.mp3", dataFolder() + "cut.mp3"}) {
        expectError(file);
        EXPECT_EQ(audio::playEffect(file), 0u);
        EXPECT_EQ(timesLogged(file), 1);
    }
    int copies = 0;
    // Nothing is expected of the result, as a damaged copy may still decode. The new name, 1.mp3,
    // then 2.mp3, makes each copy be read instead of answered from a sound kept earlier.
    forDamagedCopies(kClick, "copy.mp3", [&](const std::string& path) {
        const std::string unseen = format("%s%d.mp3", dataFolder().c_str(), ++copies);  // Sounds are kept by path.
        std::rename(path.c_str(), unseen.c_str());
        audio::playEffect(unseen);
    });
}

}  // namespace
