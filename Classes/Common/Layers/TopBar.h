// What the top bars of the town and of the story share: room for the banner, the diamond counter with its daily-bonus
// icon, and the buttons. The scene wires next, close and skip itself.
#pragma once

#include <functional>

#include "Engine/Scene/Layer.h"
#include "Toolkit/Base/LayoutBacked.h"

namespace kb {

class DiamondCounter;

/// Pushes the arcade's list of games over the running scene.
void visitArcade();
/// The arcade lies above the top bars, so its page installs the visit when the library loads. Always true, so that it
/// can initialise a constant.
bool setArcadeVisit(std::function<void()> visit);

class TopBar : public LayoutNode<engine::Layer> {
public:
    TopBar();
    void initWithCSFile() override;

    engine::Button* getNextButton() { return find<engine::Button>("nextButton"); }
    engine::Button* getCloseButton() { return find<engine::Button>("closeButton"); }
    engine::Button* getSkipButton() { return find<engine::Button>("skipButton"); }
    engine::Button* getMiniGameButton() { return find<engine::Button>("miniButton"); }
    engine::Button* getMoreButton() { return find<engine::Button>("moreButton"); }
    engine::Button* getCoinBtn() { return find<engine::Button>("addButton"); }

    /// Moves the bar below the banner, or back to the top.
    void showAD(bool show);
    /// Counts to the present balance; for after spending.
    void onRefreshDiamond();

protected:
    void addDiamondCounter(const std::string& flyLayout);

    virtual void miniGameCallback();
    virtual void moreCallback();
    virtual void buyDiamondCallback();

private:
    void addDailyBonusIcon();

    DiamondCounter* counter_ = nullptr;
};

}  // namespace kb
