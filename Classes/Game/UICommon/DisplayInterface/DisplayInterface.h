// The overlay at the end of a story level: confetti, a cheer, and then a next button that the level binds itself.
#pragma once

#include "Toolkit/Toolkit.h"

namespace kb {

class DisplayInterface : public LayoutBacked<DisplayInterface, engine::Layer> {
public:
    static constexpr char kLayout[] = "Ccs/CommonUI/DisplayInterface.csb";

    DisplayInterface();

    /// The next button, at the top right or else at the bottom, answers after a second.
    void showDisplayLayer(bool nextAtTop);

    engine::Button* getNextButton() { return chosen(next_, "Button_next"); }
    void setNextButton(engine::Button* button) { next_ = button; }
    engine::Button* getShareButton() { return chosen(share_, "Button_post"); }
    void setShareButton(engine::Button* button) { share_ = button; }
    engine::Button* getTopNextButton() { return chosen(topNext_, "Button_next_top"); }
    void setTopNextButton(engine::Button* button) { topNext_ = button; }

private:
    void onEnter() override;
    void celebrate();
    void offerInterstitial();

    void moreCallback();
    void tzenqoCallback();
    void shareCallback(engine::Widget* button);

    /// The layout's button of that name, unless another has been set.
    engine::Button* chosen(engine::WeakRef<engine::Button>& button, const char* name) {
        if (!button) button = find<engine::Button>(name);
        return button.get();
    }

    engine::WeakRef<engine::Button> next_;
    engine::WeakRef<engine::Button> share_;
    engine::WeakRef<engine::Button> topNext_;
};

}  // namespace kb
