/*
 * Opens the level-complete dialog, at most one at a time, and passes the player's tap on to the
 * caller. The presence of a native ad decides the layout, and only the native one is told to carry
 * an ad.
 */
#include "Toolkit/Dialogs/WellDoneNode.h"

#include "Platform/Ads/QNADManager.h"

using namespace engine;

KB_REGISTER_READER(NativeWellDoneNode);

constexpr char kPlainLayout[] = "Ccs/Extension/UICommon/WellDoneNode/CommonWellDoneNode.csb";
constexpr char kNativeLayout[] = "Ccs/Extension/UICommon/WellDoneNode/NativeWellDoneNode.csb";

void WellDoneNode::show(const std::string& nativeLocation, int level, std::function<void()> next) {
    // Held weakly, so this record doesn't keep a closed dialog alive.
    static WeakRef<NativeWellDoneNode> latest;
    if (latest && !latest->isHiding()) return;
    const Ref<NativeWellDoneNode> dialog = NativeWellDoneNode::nodeWithCSLoader(nativeLocation, level);
    if (!dialog) return;
    latest = dialog;
    dialog->hideOnClick("nextButton", std::move(next));
    kb::showPopover(dialog);
}

Ref<NativeWellDoneNode> NativeWellDoneNode::nodeWithCSLoader(const std::string& nativeLocation, int level) {
    const bool native = QNADManager::hasNativeAd(nativeLocation);
    const auto dialog = kb::loadLayout<NativeWellDoneNode>(native ? kNativeLayout : kPlainLayout);
    if (!dialog) return nullptr;
    dialog->setNativeLocation(nativeLocation);
    // The finished level is fixed here, so the ad's token names it even if the current level has
    // moved on by the time the ad shows.
    if (native) dialog->carryNativeAd(TrackNativeWellDone, level);
    dialog->lockButtonsWhileAppearing();
    return dialog;
}
