// What the end-of-task overlays share: the cheer, the confetti, and the buttons that lead to the maker's other games.
#pragma once

#include "Engine/Scene/Layer.h"
#include "Toolkit/Base/LayoutBacked.h"

namespace kb {

class CelebrationLayer : public LayoutNode<engine::Layer> {
public:
    CelebrationLayer();

    engine::Button* getNextButton() { return find<engine::Button>("Button_next"); }
    engine::Button* getShareButton() { return find<engine::Button>("Button_post"); }
    engine::Button* getRestartButton() { return find<engine::Button>("Button_restart"); }

protected:
    /// The overlay comes into view.
    void celebrate();
    /// Puts the animated letters on the web button while its switch is on.
    void offerWebGames();

private:
    void moreCallback();
    void tzenqoCallback();
};

}  // namespace kb
