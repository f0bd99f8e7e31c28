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

    engine::Button* getNextButton() { return find<engine::Button>("Button_next"); }
    engine::Button* getTopNextButton() { return find<engine::Button>("Button_next_top"); }
    engine::Button* getShareButton() { return find<engine::Button>("Button_post"); }

private:
    void onEnter() override;
    void celebrate();
    void offerInterstitial();

    void moreCallback();
    void tzenqoCallback();
    void shareCallback(engine::Widget* button);
};

}  // namespace kb
