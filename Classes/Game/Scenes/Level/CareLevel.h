// A spa or salon level: a story level that ends with the done button, the display, the rating pop-up and a checkpoint.
// Its layout uses the template "careLevel". Docs/story.md has an example.
#pragma once

#include "Game/Scenes/Level/StoryLevel.h"

namespace kb {

/// Where the levels' endings differ.
struct LevelEnding {
    /// What the done button sets going: the analytics missions of the play and of the rating, the banner, the button's
    /// sound, the top bar, the level's own clearing away and the display.
    enum class Done { CompletePlay, BeginRating, HideBanner, ButtonSound, HideTopBar, ClearAway, ShowDisplay };
    using enum Done;

    /// In the order in which the level takes them.
    std::vector<Done> done = {CompletePlay, BeginRating, HideBanner, ButtonSound, HideTopBar, ClearAway, ShowDisplay};
    /// Otherwise the rating's mission begins where `done` says.
    bool beginsRatingWithNextButton = false;
    bool asksWomanToRate = true;
    /// Whether the end's button sound comes after the level's end and the rating's mission are reported, not before.
    bool soundsAfterReports = false;
};

class CareLevel : public StoryLevel {
protected:
    virtual LevelEnding ending() const { return {}; }
    /// Gets the picture ready for the display.
    virtual void clearAway() { bar().setVisible(false); }

    /// For the level to call after its last step; the frame does the rest.
    void showNextButton();

private:
    void doneBtnCallBack();
    void takeDoneStep(LevelEnding::Done step);
    void showDisplay();
    void DisplayNextButton();
    void closeRatingLayerCallBack();
    void leave();

    bool hasEnded_ = false;
};

}  // namespace kb
