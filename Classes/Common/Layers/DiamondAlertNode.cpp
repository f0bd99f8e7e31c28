/*
 * Runs the pop-up through two animations: show and hide each mark it busy, play their part of one
 * timeline, and clear the mark when that part ends. The click handlers return early while the mark
 * is set, so a second tap during hiding cannot start another offer. One variant also picks, on its
 * first entry, which of the two offers to show.
 */
#include "Common/Layers/DiamondAlertNode.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/TopBar.h"
#include "Progress/Rewards/VideoOffer.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(DiamondAndroidAlertNode);
KB_REGISTER_READER(DiamondNoIOSIAPAlertNode);

constexpr char kDiamondLayout[] = "Ccs/Extension/UICommon/CommonUILayer/FlyDiamondNode.csb";
constexpr auto kTrackPlayButton = static_cast<KelbraTrackConst>(101);

Ref<kb::PopoverContentNode> DiamondAlertNode::create() {
    return DiamondAndroidAlertNode::nodeWithCSLoader();
}

DiamondAlertNode::DiamondAlertNode() {
    answerClicks({
        {"overButton", &DiamondAlertNode::overCallback},
        {"watchButton", &DiamondAlertNode::watchCallback},
        {"playButton", &DiamondAlertNode::playCallback},
    });
}

void DiamondAlertNode::onEnter() {
    if (!takeFirstEntry()) return;
    for (const char* diamond : {"diamond1", "diamond2"}) {
        kb::loopTimeline(find(diamond), kDiamondLayout, "rotate");
    }
    kb::KBUIHelper::fixButtonTitleOnNode(this);  // Last, since it takes the diamonds out of reach of `find`.
}

// Attached on first use and then kept, so that end callbacks are set on the same timeline that
// plays.
Timeline* DiamondAlertNode::timeline() {
    if (!timeline_) timeline_ = kb::attachTimeline(this, layoutFile());
    return timeline_;
}

void DiamondAlertNode::setBusy(bool busy) {
    busy_ = busy;
    for (const char* name : {"overButton", "watchButton", "playButton"}) {
        // A layout may lack some of these buttons, so a missing one is skipped.
        if (auto* button = find<Widget>(name)) button->setTouchEnabled(!busy);
    }
}

void DiamondAlertNode::show() {
    setBusy(true);
    timeline()->setEndCallback("animation0", [this] {
        setBusy(false);
        onShown();
    });
    timeline()->play("animation0");
}

void DiamondAlertNode::hide() {
    setBusy(true);
    timeline()->setEndCallback("animation1", [this] {
        setBusy(false);
        finishHiding();
    });
    timeline()->play("animation1");
}

void DiamondAlertNode::overCallback() {
    if (!busy_) hide();
}

void DiamondAlertNode::watchCallback() {
    if (busy_) return;
    hide();
    offer::requestVideo(offer::Reward::Diamonds, "GetDiamond",
                        [] { offer::showTrackedVideo(TrackDiamondVideoFirst, TrackDiamondVideoSecond); });
}

void DiamondAlertNode::playCallback() {
    if (busy_) return;
    QNAnalytics::onClickUI(kTrackPlayButton, -1);
    kb::visitArcade();
    hide();
}

bool DiamondNoIOSIAPAlertNode::watchOrPlayJudge() {
    return QNSpread::isCBVideoReady();
}

void DiamondNoIOSIAPAlertNode::onEnter() {
    // Read before the base call, because that call takes the first entry.
    const bool isFirst = getOnEnterFirstLoad();
    DiamondAlertNode::onEnter();
    if (!isFirst) return;
    // Asked once for both buttons, so that exactly one offer is chosen even if a video becomes
    // ready in between.
    const bool watch = watchOrPlayJudge();
    setShown("watchButton", watch);
    setShown("playButton", !watch);
}
