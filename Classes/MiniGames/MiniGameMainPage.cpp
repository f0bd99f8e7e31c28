/*
 * Shows the list of games under a balance bar and, on return from a game, animates the coins it
 * earned. The number on the bar is a copy that lags behind the real balance, and the animation
 * closes the gap. Opening a game clears the pending reward; the page's next onEnter() looks for a
 * new one and flies a gem from that game's cell to the counter. When the count arrives, the reward
 * is cleared again.
 */
#include "MiniGames/MiniGameMainPage.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/TopBar.h"
#include "MiniGames/Common/Pieces.h"
#include "MiniGames/Common/Reports.h"
#include "MiniGames/MiniGameData.h"
#include "MiniGames/MiniGameReminder.h"
#include "MiniGames/MiniGameService.h"

using namespace engine;
using namespace arcade;

REGISTER_DEV_SCENE(MiniGameMainPage);

// How the top bars of the town and the story open this page.
[[maybe_unused]] static const bool isVisitedFromTasks = kb::setArcadeVisit([] {
    // The location has to be set first, because the banner call below reads it back.
    MiniGameService::getInstance()->setMiniGameLocation(kHbannerLocationMiniGameToTask);
    QNADManager::willShowHBanner(MiniGameService::getInstance()->getMiniGameLocation(), "");
    JSBCommonFunctions::getInstance()->setMopubBanner(true);
    director().pushScene(MiniGameMainPage::scene());
});

namespace {

constexpr int kMedalTag = 100;
constexpr const char* kCountTimer = "addCoinUpdate";
/// Over the game's icon.
constexpr int kCellGemZ = 10000;

int freePlayTarget(int gameId) {
    constexpr int kTargets[] = {40, 50, 80, 5500, 10000, 1300, 70, 80};
    // Ids start at 1, so game 5 takes the fifth entry, 10000. Ids beyond the eight entries, such
    // as 9, have the target 0.
    return gameId >= 1 && gameId <= std::ssize(kTargets) ? kTargets[gameId - 1] : 0;
}

/// 1 up to a reward of 30, and one more for each further 20.
int countStepFor(int reward) {
    // A reward of 30 gives 39 / 20 = 1, and 31 gives 40 / 20 = 2. From 191 on the step stays at
    // 10.
    return std::clamp((reward + 9) / 20, 1, 10);
}

}  // namespace

Ref<Scene> MiniGameMainPage::scene() {
    return pageScene("bg.png", build<MiniGameMainPage>());
}

bool MiniGameMainPage::init() {
    if (!MiniGameBaseLayer::init()) return false;
    audio::pauseMusic();
    // The ids must be read before the scroll view is made, since its cells are looked up in this
    // list by index.
    gameIds_ = MiniGameData::getInstance()->getGameSortList();
    // This comes before the bar is built, as the bar's label starts with the number.
    shownBalance_ = miniGames().balance();
    top_ = addTopLayer(4);
    addBalanceBar();
    MiniGameScrollView::showPopupScrollViewWithDelegate(this, this);
    return true;
}

void MiniGameMainPage::addBalanceBar() {
    Sprite* bar = addTopBar(top_, "bar1.png", 0, 5);
    const float height = bar->contentSize().height;
    Sprite* counter = addPicture(bar, "goldbar.png", bar->contentSize().center());
    // The aim is kept in world coordinates, so it can later be converted to the layer in which the
    // gem flies.
    aim_ = counter->toWorld(share(counter, 0.18f, 0.5f));
    balanceLabel_ = addNumber(counter, "score_", shownBalance_, share(counter, 0.3f, 0.2f));
    balanceLabel_->setName("balance");
    balanceLabel_->setScale(0.6f);
    closeButton_ = addBarButton(bar, {"close", "guanbi1.png"}, height / 2, [this] { closeMainPage(); });

    Sprite* garland = addPicture(top_, "hua2.png", designPoint(0, 1) - Vec2(0, height), 10);
    garland->setAnchor({0, 1});
    addPicture(garland, "mg_ui_zs_1.png", share(garland, 0.9f, 0.5f));
}

Ref<MenuItem> MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView*, int index) {
    const int id = gameIds_[index];
    const auto cell =
        button({"", "gbar1.png", "gbar2.png", "gbar1.png"}, [this, id] { selectCellInScrollItemMenuCallFunc(id); });
    cell->setName(format("game%d", id));
    cell->setTag(id);
    miniGames().createIcon(cell, id, false);
    // The cells are kept for the medals and for finding the cell of the game just played.
    cells_.push_back(cell);
    return cell;
}

void MiniGameMainPage::onEnter() {
    hideBanner();
    QNAD::showMCAdStickee(false, 0);
    reLoadMedeal();
    // The exchange stands first so that it runs on any entry. The first entry just sets the flag,
    // and a reward can show from the second on.
    if (std::exchange(hasEntered_, true) && miniGames().getGetCoin() != 0) showReward();
}

void MiniGameMainPage::reLoadMedeal() {
    for (MenuItem* cell : cells_) {
        // The old medal goes first, or each return to the page would stack another one on the
        // cell.
        cell->removeChildByTag(kMedalTag);
        Sprite* medal = cell->addChild(miniGames().createMedal(cell->tag(), false), 1, kMedalTag);
        medal->setPosition(share(cell, 1, 0) + share(medal, -0.8f, 0.8f));
    }
}

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(int gameId) {
    playButtonSound();
    // Clears what an unfinished animation may have left, so that coming back without a new reward
    // does not show the old one.
    miniGames().setGetCoin(0);
    miniGames().setTargetScore(freePlayTarget(gameId));
    director().pushScene(MiniGameReminder::scene(gameId, false));
}

void MiniGameMainPage::closeMainPage() {
    // A second tap during the delay must not count, since goBack() pops a scene.
    closeButton_->setEnabled(false);
    playButtonSound();
    const float delay = armTransitionBanner(miniGames().getMiniGameLocation(), TrackMiniGameMainPageHBanner);
    scheduleOnce("goBack", delay, [this] { goBack(); });
}

void MiniGameMainPage::goBack() {
    director().popScene();
    audio::resumeMusic();
}

void MiniGameMainPage::showReward() {
    const auto cell = std::ranges::find(cells_, miniGames().getGlobleGameId(), &Node::tag);
    if (cell == cells_.end()) return;
    // An earlier animation may have been cut short, and its cell gem was only hidden, so both gems
    // and the count timer are cleared before a new run.
    for (Sprite* gem : {cellGem_.get(), gem_.get()}) {
        if (gem) gem->removeFromParent();
    }
    unschedule(kCountTimer);
    cellGem_ = addPicture(*cell, "gem1.png", share(*cell, 0.5f, 0.5f), kCellGemZ);
    cellGem_->setName("cellGem");
    countStep_ = countStepFor(miniGames().getGetCoin());
    scheduleOnce("moveCoinToAim", 0.3f, [this] { moveCoinToAim(); });
}

/// The gem sets off half a cell below the cell's own.
void MiniGameMainPage::moveCoinToAim() {
    // The picture is loaded just to measure its height and is not shown.
    const float drop = picture("gbar3.png")->contentSize().height / 2;
    gem_ = top_->addChild(picture("gem1.png"), 30);
    gem_->setName("gem");
    // Cell and top layer have different coordinates, so the position goes through world space.
    gem_->setPosition(top_->toLocal(cellGem_->worldPosition()) - Vec2(0, drop));
    cellGem_->setVisible(false);
    if (const auto sparkle = Particles::create(pathOf("gold.plist"))) {
        sparkle->setPosition(gem_->contentSize().center());
        sparkle->setRemoveWhenFinished(true);
        gem_->addChild(sparkle, 200);
    }
    gem_->run(act::moveTo(0.5f, top_->toLocal(aim_)));
    // The flight takes 0.5 seconds, so the count begins shortly after the gem has arrived.
    scheduleOnce(kCountTimer, 0.6f, [this] { addCoinUpdate(); });
}

void MiniGameMainPage::addCoinUpdate() {
    // A balance that fell meanwhile is shown as it is, rather than a higher one held for ever with the gem at the aim.
    const int balance = miniGames().balance();
    // From 100 to a balance of 145, a reward of 45 counts in twos: 102, 104 and so on to 144,
    // where the minimum turns 146 into 145. The count therefore meets the balance exactly, which
    // the test for the end relies on.
    shownBalance_ = std::min(shownBalance_ + countStep_, balance);
    balanceLabel_->setNumber(shownBalance_);
    if (shownBalance_ == balance) return endReward();
    scheduleOnce(kCountTimer, 0.05f, [this] { addCoinUpdate(); });
}

void MiniGameMainPage::endReward() {
    gem_->removeFromParent();
    // Without this the next onEnter() would play the same reward again.
    miniGames().setGetCoin(0);
}
