// The base of the popover contents whose layout has the animations "showAlert" and "hideAlert".
#pragma once

#include "Platform/Analytics/KelbraTrackConst.h"
#include "Toolkit/Base/LayoutBacked.h"
#include "Toolkit/Popups/PopoverLayer.h"

namespace kb {

class DialogNode : public LayoutNode<PopoverContentNode> {
public:
    DialogNode();

    void show() override;
    /// Turns every button off at once, so that a double tap acts once. A second call does nothing.
    void hide() override;
    bool isHiding() const { return hiding_; }

    /// Has the button hide the dialog and then call back. The dialog outlives a change of scene, but the callback does
    /// not: it is dropped when the scene that is running now has gone by then.
    void hideOnClick(std::string_view button, std::function<void()> then);

    /// The ad placement of the scene that opened the dialog.
    const std::string& getNativeLocation() const { return nativeLocation_; }
    void setNativeLocation(std::string location) { nativeLocation_ = std::move(location); }

protected:
    /// Keeps the buttons from taking taps until the dialog has fully appeared.
    void lockButtonsWhileAppearing() { setButtonsLive(false); }

    /// Has the frame event "showNative" put a native ad on "nativePanel", for as long as the dialog is open. Without a
    /// level of its own, the ad names the player's level as it is when the ad shows.
    void carryNativeAd(KelbraTrackConst place, std::optional<int> level = {}) { nativeAd_ = {place, level}; }

    void closeCallback() { hide(); }

private:
    struct NativeAd {
        KelbraTrackConst place;
        std::optional<int> level;
    };

    void setButtonsLive(bool live);
    void showNativeAd();
    engine::Timeline* timeline();

    engine::Ref<engine::Timeline> timeline_;
    std::string nativeLocation_;
    std::optional<NativeAd> nativeAd_;
    bool hiding_ = false;
};

}  // namespace kb
