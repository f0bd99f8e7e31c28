/*
 * Readies the top bar from its layout: it localizes the next button's picture, shows or hides the
 * optional buttons, and attaches the timeline that popAnimation and hide need before they can
 * play.
 */
#include "Game/UICommon/NewCommonUILayer/NewCommonUILayer.h"

#include "AppShell/AppShell.h"
#include "Game/Story.h"

namespace kb {

KB_REGISTER_READER(NewCommonUILayer);

void NewCommonUILayer::initWithCSFile() {
    story::setLocalizedPicture(getNextButton(), "Images/ui/ui_xr_done.png");
    setShown("moreButton", QNSpread::isCBHasMoreGames());
    setShown("miniButton", story::isSwitchedOn("minigameButton", false));
    addDiamondCounter("Ccs/Extension/UICommon/NewCommonUILayer/FlyDiamondNode.csb");
    timeline_ = attachTimeline(this, kLayout);
}

}  // namespace kb
