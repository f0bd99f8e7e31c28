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

    // The layout's buttons, unless others have been set.
    engine::Button* getBackButton() { return chosen(back_, "backButton"); }
    void setBackButton(engine::Button* button) { back_ = button; }
    engine::Button* getNextButton() { return chosen(next_, "nextButton"); }
    void setNextButton(engine::Button* button) { next_ = button; }
    engine::Button* getCloseButton() { return chosen(close_, "closeButton"); }
    void setCloseButton(engine::Button* button) { close_ = button; }
    engine::Button* getSkipButton() { return chosen(skip_, "skipButton"); }
    void setSkipButton(engine::Button* button) { skip_ = button; }
    engine::Button* getMiniGameButton() { return chosen(miniGame_, "miniButton"); }
    void setMiniGameButton(engine::Button* button) { miniGame_ = button; }
    engine::Button* getMoreButton() { return chosen(more_, "moreButton"); }
    void setMoreButton(engine::Button* button) { more_ = button; }
    engine::Button* getCoinBtn() { return chosen(coin_, "addButton"); }
    void setCoinBtn(engine::Button* button) { coin_ = button; }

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
    engine::Button* chosen(engine::WeakRef<engine::Button>& button, const char* name) {
        if (!button) button = find<engine::Button>(name);
        return button.get();
    }

    DiamondCounter* counter_ = nullptr;
    engine::WeakRef<engine::Button> back_, next_, close_, skip_, miniGame_, more_, coin_;
};

}  // namespace kb
