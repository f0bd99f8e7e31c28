/*
 * Serves four customers with eight different goods, two to a customer, each dragged from the shelf
 * to the customer's board. `needSlot` ties goods to their request, and a match goes from
 * `toolMatch` through `handOver` to `closeShop` once all are served. Around this runs a lock kept
 * in the stored progress: finishing a visit locks the goods it asked for, and the next visit hides
 * them until diamonds or the gift box bring them back, or the visit is skipped. Tools must be
 * attached before `lockTools` hides any, and orders drawn before `addScars` reads them.
 */
#include "Hospital/Pharmacy/DrugStoreScene.h"

#include <numeric>

#include "AppShell/AppShell.h"
#include "Common/Layers/CommonUILayer.h"
#include "Common/Layers/DiamondAlertNode.h"
#include "Common/Layers/Effects.h"
#include "Hospital/Pharmacy/ToolUnlockLayer.h"
#include "Progress/GameDataService.h"
#include "Progress/GameDiamondService.h"
#include "Progress/HandBookService.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "Town/Map/MapScene.h"
#include "Town/WorkPlace/WorkPlaceMapScene.h"

using namespace engine;

namespace {

constexpr char kTitle[] = "Pharmacy";
constexpr int kSubLevel = 5;

/// They are numbered from 1. The last is never asked for.
constexpr int kGoodsCount = 19;
constexpr int kSlotCount = 8;
constexpr int kSlotsPerCustomer = 2;
constexpr float kTouchSquare = 50;
constexpr float kInHandZOrder = 1000;
constexpr float kIdleSeconds = 2.5f;

constexpr float kNurseScale = 0.4f;
constexpr float kEntranceSeconds = 0.4f;
/// In window widths and heights.
constexpr Vec2 kNurseStart(1.5f, 0.4f);

constexpr int kUnlockPrice = 20;
constexpr char kGoodsIcon[] = "Images/iap/ui_iap_tool.png";
constexpr float kRevealSeconds = 0.2f;

std::vector<int> numbersFrom(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

/// The stored lock counts from 0, although no goods have that number.
std::vector<int> goodsNumbers() {
    // Gives 0 to 18. Goods 19, which are never ordered, stay outside the lock.
    return numbersFrom(0, kGoodsCount);
}

// Draws without putting back, so no goods are ordered twice; `needSlot` has room for only one slot
// per goods.
std::vector<int> drawOrders() {
    Random::seed(static_cast<std::int64_t>(Clock::now()));
    std::vector<int> candidates = numbersFrom(1, kGoodsCount - 1);
    std::vector<int> orders;
    while (orders.size() < kSlotCount) {
        // The draw is a position, not a number: if position 4 gives goods 5 first, the same
        // position gives goods 6 next, because 5 has been erased.
        const auto drawn = candidates.begin() + Random::below(static_cast<int>(candidates.size()));
        orders.push_back(*drawn);
        candidates.erase(drawn);
    }
    return orders;
}

// Slots 4 and 5 both belong to customer 2, counted from 0, and slot 5 is the second request.
int customerOf(int slot) {
    return slot / kSlotsPerCustomer;
}

bool isSecondRequest(int slot) {
    return slot % kSlotsPerCustomer == 1;
}

std::string guideKey(int goods) {
    return format("guide_%d", goods);
}

}  // namespace

KB_REGISTER_READER(DrugStoreScene);
REGISTER_DEV_SCENE(DrugStoreScene);
REGISTER_HANDBOOK_ENTRY(kTitle, DrugStoreScene, false);

ActivityInfo DrugStoreScene::activityInfo() const {
    return {.title = kTitle,
            .restart = scene,
            .place = MapScene::scene,
            .placeAfterQuitting = WorkPlaceMapScene::scene,
            .sharedNodes = {"BgPanel", "RightPanel", "CharactorPanel", "BottomPanel", "ToolPanel"},
            .reportsQuitting = false};
}

void DrugStoreScene::onFirstEntry() {
    fitBackground("qt_bg_3_1");
    commonUI = find<CommonUILayer>("CommonUILayer");
    commonUI->getMiniGameButton()->setVisible(false);
    commonUI->getMoreButton()->setVisible(false);
    buyLayer_ = find<ToolUnlockLayer>("buyLayer");
    bringInNurse();
    initTools();
    lockTools();
    takeOrders();
    playAnimation("leftShow", [this] {
        // The order matters: `initGuide` walks the map that `addScars` fills. Both wait for the
        // animation, so that the world positions are taken when it has ended.
        addScars();
        initGuide();
    });
    idleGuide_.start(find<GameGuideLayer>("GameGuideLayer"), kIdleSeconds, [this] { showMoveGuide(); });
}

void DrugStoreScene::bringInNurse() {
    GirlCharactor* nurse = find("CharactorPanel")->addChild(GirlCharactor::createSavedWorkPlaceCharactor(kNurseScale));
    if (!nurse) return;
    nurse->setPosition(kNurseStart.x * windowSize().width, kNurseStart.y * windowSize().height);
    // From 1.5 window widths she moves one width to the left and stops in the middle: in a window
    // 1000 wide, from 1500 to 500.
    nurse->run(act::eased(ease::backOut, act::moveBy(kEntranceSeconds, {-windowSize().width, 0})));
}

void DrugStoreScene::initTools() {
    for (int goods = 1; goods <= kGoodsCount; ++goods) {
        // No target is given yet; only the ordered goods get one, in `addScars`.
        goodsTools.push_back(DragToRectTool::attach(numbered("tool_", goods), this, goods));
        toolOf(goods)->setContentSize(Size(kTouchSquare, kTouchSquare) * sizeScale);
    }
}

void DrugStoreScene::takeOrders() {
    neededGoods = drawOrders();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        find<Sprite>(format("need_%d", slot))
            ->setTexture(format("Images/gameplay/game/yf/yf_ui_wp_%d.png", neededGoods[slot]));
    }
}

void DrugStoreScene::addScars() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int goods = neededGoods[slot];
        // The target is the customer's whole board, so both goods of a customer may be dropped
        // anywhere on it.
        toolOf(goods)->setEndRect(DragToRectTool::getWorldBoundingBox(numbered("board_", customerOf(slot))));
        needSlot[goods] = slot;
    }
}

void DrugStoreScene::initGuide() {
    for (const auto& [goods, slot] : needSlot) {
        // A quick hand may have taken the goods off the shelf already.
        const Vec2 shelf = spriteOf(goods)->parent()->toWorld(toolOf(goods)->getOriginPosition());
        idleGuide_.layer()->showMoveGuide(shelf, numbered("need_", slot)->worldPosition(), guideKey(goods));
    }
    idleGuide_.layer()->hideAll();
}

void DrugStoreScene::showMoveGuide() {
    // Going by slot keeps a customer's first request ahead of the second. With slots 0 and 2
    // served, the finger shows the goods of slot 1.
    const auto next = std::ranges::find_if_not(neededGoods, [this](int goods) { return isServed(goods); });
    if (next != neededGoods.end()) idleGuide_.layer()->showGuide(guideKey(*next));
}

void DrugStoreScene::pickTool(int goods) {
    kb::playTouchSound();
    idleGuide_.interrupt();
    spriteOf(goods)->setGlobalZOrder(kInHandZOrder);
}

void DrugStoreScene::resetTool(int goods, float) {
    audio::playEffect("sound/sub_button.mp3");
    idleGuide_.arm();
    // Zero returns the sprite to the drawing order of the scene tree.
    spriteOf(goods)->setGlobalZOrder(0);
}

// Ignores goods that nobody asked for, and a second request whose customer still waits for the
// first, since that request is not on show yet.
void DrugStoreScene::toolMatch(int goods) {
    const auto asked = needSlot.find(goods);
    if (asked == needSlot.end()) return;
    const int slot = asked->second;
    if (isSecondRequest(slot) && !customerStarted(customerOf(slot))) return;
    toolOf(goods)->bLocked = true;
    spriteOf(goods)->setVisible(false);
    handOver(slot);
    idleGuide_.arm();
    if (allServed()) closeShop();
}

bool DrugStoreScene::customerStarted(int customer) const {
    return isServed(neededGoods[customer * kSlotsPerCustomer]);
}

bool DrugStoreScene::allServed() const {
    return std::ranges::all_of(neededGoods, [this](int goods) { return isServed(goods); });
}

// Slot 4 gets its star and uncovers request 5. Slot 5 has no successor with the same customer, so
// it brings the check mark of customer 2 instead.
void DrugStoreScene::handOver(int slot) {
    audio::playEffect("sound/good.mp3");
    numbered("need_", slot)->setVisible(false);
    numbered("star_", slot)->setVisible(true);
    Node* customer = numbered("people_", customerOf(slot));
    kb::burstParticles(customer, "Particles/StarsMagic.plist", customer->contentSize().center());
    if (!isSecondRequest(slot)) return numbered("need_", slot + 1)->setVisible(true);
    Node* check = numbered("gou_", customerOf(slot));
    check->setVisible(true);
    kb::playTimeline(check, kLayout, "gouShow");
}

void DrugStoreScene::closeShop() {
    // Keeps the goods left on the shelf from being dragged while the panel hides.
    disableGoods();
    kb::playTimeline(find("LeftPanel"), kLayout, "leftHide", [this] { showDisplay(activity::hideBannerPlainly); });
}

void DrugStoreScene::disableGoods() {
    for (DragToRectTool* tool : goodsTools) tool->setEnabled(false);
}

// Until a visit has been finished, the flag is unset and everything is unlocked. After that, the
// stored locks decide what is missing from the shelf.
void DrugStoreScene::lockTools() {
    if (!progress().isAllToolLock()) return progress().setUnlockToolNum(goodsNumbers(), true);
    lockedGoods = progress().getlockToolNum(goodsNumbers());
    for (const int goods : lockedGoods) {
        // Number 0 has no sprite to hide, and no more goods are hidden than one visit asks for.
        // `lockedGoods` keeps the full list for `skipCallback`.
        if (goods > 0 && hiddenGoods_.size() < kSlotCount) hiddenGoods_.push_back(goods);
    }
    for (const int goods : hiddenGoods_) spriteOf(goods)->setVisible(false);
    if (!hiddenGoods_.empty()) offerUnlock();
}

void DrugStoreScene::offerUnlock() {
    buyLayer_->setDiamondOffer("Use Once: ", kUnlockPrice, kGoodsIcon);
    buyLayer_->setToolIcon(kGoodsIcon);
    buyLayer_->getDiamondButton()->setOnClick([this] { useDiamondCallback(); });
    buyLayer_->getGiftButton()->setOnClick([this] { playGiftBox(); });
    buyLayer_->show();
    commonUI->getSkipButton()->setVisible(true);
    commonUI->getSkipButton()->setOnClick([this] { skipCallback(); });
}

void DrugStoreScene::useDiamondCallback() {
    // When the payment is refused, nothing is unlocked and the offer stays open.
    if (!GameDiamondService::getInstance()->costDiamond(kUnlockPrice)) {
        kb::showPopover(DiamondAlertNode::create());
        return;
    }
    // One payment is enough for all the hidden goods, so the button takes no second tap. It is
    // kept bright so that it doesn't look disabled.
    buyLayer_->getDiamondButton()->setEnabled(false);
    buyLayer_->getDiamondButton()->setBright(true);
    commonUI->onRefreshDiamond();
    restock();
}

void DrugStoreScene::playGiftBox() {
    setShown("giftcoverlayer", true);
    auto* game = find<GiftBoxLayer>("giftboxlayer");
    game->setText("Find this right box, you can use this tool for free!");
    game->setGiftTexture(kGoodsIcon);
    game->show();
    game->setDelegate(this);
    // The cover goes when the box has hidden, won or not. Winning restocks separately, through
    // `GiftBoxLayerComplete`.
    game->setHideEndCallback([this] { setShown("giftcoverlayer", false); });
}

void DrugStoreScene::GiftBoxLayerComplete() {
    find<GiftBoxLayer>("giftboxlayer")->setText("         Congratulations！        you got the tool.");
    restock();
}

void DrugStoreScene::restock() {
    float delay = 0;
    // The list is emptied as it is read, so a second call would reveal nothing again. The goods
    // fade in one after another: the first starts at once, the eighth after 1.4 seconds.
    for (const int goods : std::exchange(hiddenGoods_, {})) {
        Node* sprite = spriteOf(goods);
        sprite->setVisible(true);
        sprite->setOpacity(0);
        sprite->run(act::sequence(act::delay(delay), act::fadeIn(kRevealSeconds)));
        delay += kRevealSeconds;
    }
    buyLayer_->hide();
    commonUI->getSkipButton()->setVisible(false);
    // Unlocks the whole range, including locked goods beyond those that were hidden.
    progress().setUnlockToolNum(goodsNumbers(), true);
}

void DrugStoreScene::skipCallback() {
    buyLayer_->hide();
    disableGoods();
    neededGoods = lockedGoods;  // So that next locks the same goods again.
    idleGuide_.layer()->hideAll();
    showDisplay();
}

void DrugStoreScene::nextCallback() {
    activity::reportCompleted();
    kb::playTouchSound();
    // All this also counts for a visit from the handbook.
    progress().setSubLevelUp(GameDataService::kHospital, kSubLevel);
    progress().setMainLevelUp(GameDataService::kHospital);
    // These are the goods that the next visit will find locked. The flag set below is needed too,
    // or `lockTools` would unlock them all instead of reading them.
    progress().setUnlockToolNum(neededGoods, false);
    progress().setAllToolLock(true);
    goOnWithTheDay();
}
