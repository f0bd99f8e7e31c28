/*
 * Loads a page's layout and finds in it the node to fill and, if a native ad was ready at that
 * moment, the panel whose world rectangle showNativeAd hands to the ad manager.
 */
#include "MiniGames/Common/Plate.h"

#include "AppShell/AppShell.h"
#include "Toolkit/Base/Find.h"

using namespace engine;

namespace arcade {

Plate::Plate(const char* kind) {
    const bool hasAd = QNADManager::hasNativeAd(kNativeADLocationMiniGame);
    root_ = layout::load(
        format("Ccs/Extension/UICommon/MiniGameNode/MiniGame%s%sNode.csb", hasAd ? "Native" : "Common", kind));
    // With no layout the plate is an empty node, so root() and base() still give a node.
    if (!root_) root_ = Node::create();
    base_ = kb::find(root_, "baseplate");
    if (!base_) base_ = root_;
    if (hasAd) adPanel_ = kb::find(root_, "nativePanel");
}

void Plate::showNativeAd(KelbraTrackConst place) const {
    if (!adPanel_) return;
    const Vec2 corner = adPanel_->worldPosition();
    const Size size = adPanel_->contentSize();
    QNADManager::showNativeAD(corner.x, corner.y, size.width, size.height, kNativeADLocationMiniGame,
                              QNAnalytics::getToken(place, -1));
}

}  // namespace arcade
