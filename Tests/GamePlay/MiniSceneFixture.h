// Opens a mini-scene over a stand-in for its opener, which counts every report.
#pragma once

#include "GamePlay/MiniScene.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Driver/Guide.h"
#include "Tests/GamePlay/MiniScenesPlay.h"

// Serves as the delegate of the mini-scenes that report. All completions raise the same counter,
// so a test sees how many reports came and not from which scene. A test opens a scene, plays it,
// and then calls expectBackAtOpener.
class MiniSceneFixture : public driver::GameTest,
                         public FootXRaySceneDelegate,
                         public NoseLaserSceneDelegate,
                         public MouthLaserSceneDelegate,
                         public MakeMedicineSceneDelegate,
                         public BowelMazeGameSceneDelegate,
                         public EarPuzzleGameSceneDelegate,
                         public LinkWireSceneDelegate {
protected:
    /// Timers tick on frames, and the driver's steps take one each.
    static constexpr float kSlack = 0.07f;

    // Members are initialised before this body runs, so opener_ exists when the lambda is called.
    MiniSceneFixture() {
        driver::launchGameAt([this] { return opener_; });
    }

    template <class Mini>
    void open() {
        // Chosen at compile time by whether the scene accepts this fixture as its delegate. For a
        // new reporting scene, add its interface to the bases; otherwise the other branch is taken
        // silently and no report is counted.
        if constexpr (requires(Mini mini) { mini.setDelegate(this); }) {
            openMiniScene<Mini>(this);
        } else {
            TransitionFadeWithWhite::getInstance()->pushOrPopScene(Mini::scene());
        }
        driver::waitFor<Mini>();
        play::waitForFade();
    }

    static int plays(const std::string& sound) { return engine::audio::timesPlayed("sound/" + sound + ".mp3"); }
    // Waits for a count above 0, so it returns at once if the sound has already played.
    static float secondsUntilPlayed(const std::string& sound) {
        return driver::waitUntil([&] { return plays(sound) > 0; }, sound);
    }
    // The start of the white fade stands for the pop, so call it only once the opening fade is
    // over.
    static float secondsUntilPop() {
        return driver::waitUntil([] { return TransitionFadeWithWhite::getInstance()->isFading(); }, "the pop");
    }
    float secondsUntilReport() {
        return driver::waitUntil([this] { return reports_ > 0; }, "the report");
    }

    /// The completion's stars stand at the centre of that node's size, whatever node they are given to.
    static void expectStarsAtCentreOf(const std::string& node) {
        const auto stars = driver::findAll<engine::Particles>();
        // Guards back() below; a failure leaves this function only, and the calling test runs on.
        ASSERT_FALSE(stars.empty());
        EXPECT_EQ(stars.back()->position(), driver::node(node).contentSize().center());
    }

    /// Exactly one scene was popped, and nothing more follows.
    void expectBackAtOpener(int reports) {
        play::waitUntilMiniSceneIsGone();
        // Time for a second pop or a late report to happen, which the checks below would then
        // catch.
        driver::wait(3);
        EXPECT_TRUE(opener_->isRunning());
        EXPECT_EQ(reports_, reports);
    }

    // Not reset between scenes: a test that opens several expects the sum or sets it back itself.
    int reports_ = 0;

private:
    void FootXRayComplete() override { ++reports_; }
    void NoseLaserComplete() override { ++reports_; }
    void MouthLaserComplete() override { ++reports_; }
    void makeMedicineComplete() override { ++reports_; }
    void BowelMazeComplete() override { ++reports_; }
    void EarPuzzleComplete() override { ++reports_; }
    void LinkWireComplete() override { ++reports_; }
    // No test here skips a scene, so a skip counts as a failure.
    void FootXRaySkip() override { ADD_FAILURE(); }
    void makeMedicineSkip() override { ADD_FAILURE(); }

    const engine::Ref<engine::Scene> opener_ = engine::Scene::create();
};
