/*
 * Prepares a bar once its layout has loaded: it shifts the panels for the safe area, makes room
 * for the banner, and adds the bonus icon and the diamond counter. The button handlers play the
 * touch sound and pass control on. The arcade is reached through a stored function that other code
 * installs, so the bar needs no knowledge of it.
 */
#include "Common/Layers/TopBar.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/DiamondAlertNode.h"
#include "Common/Layers/DiamondCounter.h"
#include "Common/Layers/MoreGames.h"
#include "Progress/DailyBonusService.h"
#include "Sdk/Config/AppConfig.h"
#include "Toolkit/Popups/PopoverLayer.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace kb {

constexpr const char* kTopPanels[] = {"TopPanel", "TopPanel2", "TopPanel3"};
constexpr Vec2 kBonusIconOffset(12, 14);

namespace {

// A static inside a function is built on first use, so a visit can be installed while other
// globals are still being initialised, in whatever order.
std::function<void()>& arcadeVisit() {
    static std::function<void()> visit;
    return visit;
}

}  // namespace

bool setArcadeVisit(std::function<void()> visit) {
    arcadeVisit() = std::move(visit);
    return true;
}

void visitArcade() {
    // Calling an empty std::function would throw, so a missing visit is logged instead.
    if (!arcadeVisit()) return log::error("the arcade has installed no visit");
    arcadeVisit()();
}

TopBar::TopBar() {
    answerClicks({
        {"miniGameCallback", &TopBar::miniGameCallback},
        {"moreCallback", &TopBar::moreCallback},
        {"buyDiamondCallback", &TopBar::buyDiamondCallback},
    });
}

void TopBar::initWithCSFile() {
    for (const char* name : kTopPanels) {
        // The shift adds to the present position, so this setup must run just once for a loaded
        // layout. A bar need not have all three panels.
        if (Node* panel = find(name)) panel->setPositionY(panel->position().y + QNSpread::getSafeAreaTop());
    }
    showAD(true);
    setShown("moreButton", AppConfig::getInstance()->getIsMoreGame());
    addDailyBonusIcon();
    addDiamondCounter("Ccs/Extension/UICommon/CommonUILayer/FlyDiamondNode.csb");
}

void TopBar::addDiamondCounter(const std::string& flyLayout) {
    counter_ = DiamondCounter::addTo(this, flyLayout);
}

void TopBar::showAD(bool show) {
    // The height is set outright, so repeated calls do not add up. A banner of 50 and a safe area
    // of 20 give 70; hiding gives 0.
    const float height = show ? QNAD::getAdHeight() + QNSpread::getSafeAreaTop() : 0;
    for (const char* name : kTopPanels) {
        Node* panel = find(name);
        if (!panel) continue;
        panel->setContentSize({panel->contentSize().width, height});
        // The panel's children have to be placed again for the new height.
        layout::arrange(panel);
    }
}

void TopBar::addDailyBonusIcon() {
    const Ref<Node> icon = DailyBonusService::getInstance()->createTitleIconNode();
    Node* coinButton = getCoinBtn();
    if (!icon || !coinButton) return;
    icon->setName("DailyBonus");
    icon->setPosition(coinButton->position() + kBonusIconOffset * sizeScale);
    // The icon is a sibling of the coin button, so the button's position can serve as its base,
    // and the higher order draws it in front.
    coinButton->parent()->addChild(icon, coinButton->zOrder() + 1);
}

// Needs the counter that addDiamondCounter creates; until then the pointer is null.
void TopBar::onRefreshDiamond() {
    counter_->onRefreshDiamond();
}

void TopBar::miniGameCallback() {
    playTouchSound();
    visitArcade();
    GameAnalyticsService::getInstance()->enterMiniGamePage("FromGameScene");
}

void TopBar::moreCallback() {
    playTouchSound();
    showMoreGames();
}

void TopBar::buyDiamondCallback() {
    playTouchSound();
    showPopover(DiamondAlertNode::create());
}

}  // namespace kb
