/*
 * Connects two layout-backed nodes to rewarded videos that pay diamonds. Both wait for a video,
 * then appear by popping in or falling, and a tap leads through offerDiamonds to a question and,
 * after an OK, to the video. The outcome comes back as a flag, on which one node hides and the
 * other waits again.
 */
#include "Progress/Rewards/VideoBonusNodes.h"

#include "AppShell/AppShell.h"
#include "Progress/GameRewardService.h"
#include "Toolkit/Dialogs/CommonAlertNode.h"

using namespace engine;

KB_REGISTER_READER(ADGetBonusNode);
KB_REGISTER_READER(DropDiamondNode);

namespace {

constexpr float kCheckInterval = 3;

/// Asks first. After an OK it starts the video, and tells whether that was still there.
void offerDiamonds(const std::string& location, const std::function<void(bool started)>& then) {
    const auto start = [then] {
        // Checked again because the video may have gone while the question was open.
        const bool ready = QNSpread::isCBVideoReady();
        if (ready) QNSpread::showCBVideo("", "");
        then(ready);
    };
    offer::requestVideo(offer::Reward::Diamonds, location,
                        [start] { CommonAlertNode::open("Watch a short video and earn free gems", start); });
}

}  // namespace

void ADGetBonusNode::onEnter() {
    if (!takeFirstEntry()) return;
    // Kept for reload, which this entry doesn't call: the button pops in after someone else does.
    target_ = position();
    kb::loopTimeline(find("ui_getit"), kLayout, "breathe");
}

void ADGetBonusNode::reload() {
    offer::awaitVideo(this, kCheckInterval, [this] {
        setPosition(target_);
        offer::popIn(this, 0.5f);
    });
}

void ADGetBonusNode::showVideo() {
    offerDiamonds("ADBonus", [self = WeakRef(this)](bool started) {
        if (self && started) self->setVisible(false);
    });
}

void DropDiamondNode::onEnter() {
    if (!takeFirstEntry()) return;
    // Must be set before waitAtTheTop uses it.
    fall_ = {this, 0};
    loopAnimation("rotate");
    listen(kCreateDiamondAnimationEvent, [this](const std::any&) { waitAtTheTop(); });
    waitAtTheTop();
}

void DropDiamondNode::waitAtTheTop() {
    fall_.moveToStart();
    reload();
}

void DropDiamondNode::reload() {
    offer::awaitVideo(this, kCheckInterval, [this] { fall_.drop(); });
}

void DropDiamondNode::showVideo() {
    offerDiamonds("DropDiamond", [self = WeakRef(this)](bool started) {
        // A started video needs nothing here, since the event brings the diamond back.
        if (self && !started) self->reload();
    });
}
