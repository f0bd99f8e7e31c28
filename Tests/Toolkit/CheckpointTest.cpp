// The general frame for a story level.
#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Scenes/DramaScene/DramaScene.h"
#include "Tests/AppShell/GameTest.h"
#include "Town/Title/StartScene.h"

using namespace driver;

namespace {

using CheckpointTest = GameTest;

// Starts right in the checkpoint's scene, with no level played, so showCommonUI is called by hand
// to bring in the done button. Two buttons follow each other: nextButton ends the level, and
// Button_next leaves the display that comes after it.
void finishCheckpoint(int id) {
    launchGameAt([id] { return kb::CheckpointBase::scene(id); });
    EXPECT_FALSE(isOnScreen("nextButton"));
    waitFor<kb::CheckpointBase>().showCommonUI();
    waitUntilSettled("nextButton");
    screenshot("checkpoint");
    tap("nextButton");
    EXPECT_FALSE(isOnScreen("nextButton"));
    tap("Button_next");
}

TEST_F(CheckpointTest, DoneShowsTheDisplayAndNextGoesOnWithTheStory) {
    finishCheckpoint(2004);
    waitFor<kb::DramaScene>();
}

TEST_F(CheckpointTest, WithoutARowItIsLoggedAndEndsAtTheTitle) {
    // The error is logged while the scene is being created, so it has to be expected before the
    // launch.
    expectError("CheckpointBase function:scene line:39");
    finishCheckpoint(77);
    waitFor<StartScene>();
}

TEST_F(CheckpointTest, ClosingARatingPopUpSoundsTheButton) {
    launchGameAt([] { return kb::CheckpointBase::scene(2004); });
    auto& checkpoint = waitFor<kb::CheckpointBase>();
    // Only the difference counts, as the button may have sounded before.
    const int before = engine::audio::timesPlayed("sound/sub_button.mp3");
    checkpoint.closeRatingLayerCallBack();
    EXPECT_EQ(engine::audio::timesPlayed("sound/sub_button.mp3"), before + 1);
}

}  // namespace
