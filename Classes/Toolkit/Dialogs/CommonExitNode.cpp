/*
 * Opens the dialog that offers a retry or a way out, one at a time. The layout is chosen by
 * whether a native ad is available for the placement, and both variants share the same class and
 * button names. Each answer first returns the director to the scene depth at which the dialog was
 * opened, and only then runs the caller's callback.
 */
#include "Toolkit/Dialogs/CommonExitNode.h"

#include "Platform/Ads/QNADManager.h"
#include "Platform/Analytics/QNAnalytics.h"

using namespace engine;

KB_REGISTER_READER(NativeExitNode);

namespace {

constexpr char kPlainLayout[] = "Ccs/Extension/UICommon/CommonExitNode/CommonExitNode.csb";
constexpr char kNativeLayout[] = "Ccs/Extension/UICommon/CommonExitNode/NativeExitNode.csb";

int currentLevel() {
    return QNAnalytics::getLevelGetter()();
}

/// The activity goes on under the dialog, and may push a mini-scene before the player has chosen.
std::function<void()> backAtThisScene(std::function<void()> then) {
    // The depth is taken when the dialog opens, not at the click: opened at depth 2 with one
    // mini-scene pushed since, the click pops once, from 3 to 2.
    return [depth = director().sceneCount(), then = std::move(then)] {
        while (director().sceneCount() > depth) director().popScene();
        if (then) then();
    };
}

}  // namespace

void CommonExitNode::show(const std::string& nativeLocation, std::function<void()> retry, std::function<void()> quit) {
    static WeakRef<NativeExitNode> latest;
    // A dialog that is already on its way out doesn't block a new one.
    if (latest && !latest->isHiding()) return;
    const Ref<NativeExitNode> dialog = NativeExitNode::nodeWithCSLoader(nativeLocation);
    if (!dialog) return;
    latest = dialog;
    dialog->hideOnClick("retryButton", backAtThisScene(std::move(retry)));
    dialog->hideOnClick("quitButton", [quit = backAtThisScene(std::move(quit))] {
        // The level is reported as not completed before quit runs, since the callback may change
        // which level is current.
        QNAnalytics::onLevelEnd(currentLevel(), false);
        quit();
    });
    kb::showPopover(dialog);
}

Ref<NativeExitNode> NativeExitNode::nodeWithCSLoader(const std::string& nativeLocation) {
    const bool native = QNADManager::hasNativeAd(nativeLocation);
    const auto dialog = kb::loadLayout<NativeExitNode>(native ? kNativeLayout : kPlainLayout);
    if (!dialog) return nullptr;
    dialog->setNativeLocation(nativeLocation);
    if (native) dialog->carryNativeAd(TrackNativeExit);
    dialog->lockButtonsWhileAppearing();
    return dialog;
}
