// A spa or salon level: a story level that ends with the done button, the display, the rating pop-up and a checkpoint.
// Its layout uses the template "careLevel". Docs/story.md has an example.
#pragma once

#include "Game/Scenes/Level/StoryLevel.h"

namespace kb {

/// Where the levels' endings differ.
struct LevelEnding {
    /// When the analytics mission of the rating begins, beside that of the play.
    enum class RatingBegins { AfterPlayEnds, BeforePlayEnds, WithNextButton };

    RatingBegins ratingBegins = RatingBegins::AfterPlayEnds;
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
    /// Has a button begin the level anew. It is for developers, and the layout hides it.
    void bindTestReset(const char* button);

private:
    void doneBtnCallBack();
    void DisplayNextButton();
    void closeRatingLayerCallBack();
    void leave();

    bool hasEnded_ = false;
};

}  // namespace kb
