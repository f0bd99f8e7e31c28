/*
 * Runs a dialog from its appearing animation to its hiding one. Buttons come alive when
 * "showAlert" ends and go dead as soon as hiding begins; the base class is told to finish only
 * when "hideAlert" has ended. A native ad, if one was attached, follows a frame event of the
 * appearing animation and is taken away as hiding starts.
 */
#include "Toolkit/Dialogs/DialogNode.h"

#include "Platform/Ads/QNADManager.h"
#include "Platform/Analytics/QNAnalytics.h"

using namespace engine;

namespace kb {

DialogNode::DialogNode() {
    answerClicks({{"closeButton", &DialogNode::closeCallback}});
}

void DialogNode::show() {
    timeline()->setEndCallback("showAlert", [this] { setButtonsLive(true); });
    timeline()->setEventCallback([this](const std::string& event) {
        if (event == "showNative" && nativeAd_) showNativeAd();
    });
    timeline()->play("showAlert");
}

void DialogNode::hide() {
    // The flag is set and tested in one step and never cleared here, so a dialog hides once and
    // isn't shown again.
    if (std::exchange(hiding_, true)) return;
    setButtonsLive(false);
    if (nativeAd_) QNADManager::hideNativeAD();
    timeline()->setEndCallback("hideAlert", [this] { finishHiding(); });
    timeline()->play("hideAlert");
}

void DialogNode::hideOnClick(std::string_view button, std::function<void()> then) {
    onClick(button, [this, opener = WeakRef(director().runningScene()), then = std::move(then)] {
        hide();
        // This runs while the hiding animation is still playing, not after it.
        if (opener && then) then();
    });
}

void DialogNode::setButtonsLive(bool live) {
    walk([live](Node& node) {
        if (auto* button = dynamic_cast<Button*>(&node)) button->setTouchEnabled(live);
    });
}

void DialogNode::showNativeAd() {
    const Node* panel = find("nativePanel");
    const Rect box(panel->worldPosition(), panel->contentSize());
    QNADManager::setWillPausingAllAdsOnNativeShow();
    // Without a fixed level, the getter is asked now rather than when the ad was attached.
    const int level = nativeAd_->level ? *nativeAd_->level : QNAnalytics::getLevelGetter()();
    QNADManager::showNativeAD(box.minX(), box.minY(), box.size.width, box.size.height, nativeLocation_,
                              QNAnalytics::getToken(nativeAd_->place, level));
}

Timeline* DialogNode::timeline() {
    // Attached on first use and kept, so the callbacks and both animations share one timeline.
    if (!timeline_) timeline_ = attachTimeline(this, layoutFile());
    return timeline_;
}

}  // namespace kb
