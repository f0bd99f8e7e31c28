#include "Common/Layers/TopBar.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/DiamondAlertNode.h"
#include "Common/Layers/DiamondCounter.h"
#include "Common/Layers/MoreGames.h"
#include "MiniGames/MiniGameMainPage.h"
#include "MiniGames/MiniGameService.h"
#include "Progress/DailyBonusService.h"
#include "Sdk/Config/AppConfig.h"
#include "Toolkit/Popups/PopoverLayer.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace kb {

constexpr const char* kTopPanels[] = {"TopPanel", "TopPanel2", "TopPanel3"};
constexpr Vec2 kBonusIconOffset(12, 14);

void visitArcade() {
    MiniGameService::getInstance()->setMiniGameLocation(kHbannerLocationMiniGameToTask);
    QNADManager::willShowHBanner(MiniGameService::getInstance()->getMiniGameLocation(), "");
    JSBCommonFunctions::getInstance()->setMopubBanner(true);
    director().pushScene(MiniGameMainPage::scene());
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
    const float height = show ? QNAD::getAdHeight() + QNSpread::getSafeAreaTop() : 0;
    for (const char* name : kTopPanels) {
        Node* panel = find(name);
        if (!panel) continue;
        panel->setContentSize({panel->contentSize().width, height});
        layout::arrange(panel);
    }
}

void TopBar::addDailyBonusIcon() {
    const Ref<Node> icon = DailyBonusService::getInstance()->createTitleIconNode();
    Node* coinButton = getCoinBtn();
    if (!icon || !coinButton) return;
    icon->setName("DailyBonus");
    icon->setPosition(coinButton->position() + kBonusIconOffset * sizeScale);
    coinButton->parent()->addChild(icon, coinButton->zOrder() + 1);
}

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
