/*
 * Plays a chest's opening animation and shows a prize of 5 or 30, or twice that. Two sibling
 * layers hold the picture and the close button, while the scene's own layer keeps the state. A
 * button tap sets step_ and asks for a video; a video result then settles gain_, and refreshChest
 * turns both into prize_ and an animation whose end pops in the next signs and buttons. Closing
 * hands prize_ to the delegate.
 */
#include "Common/Rewards/ChestBonusScene.h"

#include "AppShell/AppShell.h"
#include "AppShell/Popups/PictureButton.h"
#include "AppShell/Utilities/VXUtilities.h"
#include "Progress/GameDiamondService.h"
#include "Progress/GameRewardService.h"
#include "Progress/Rewards/VideoOffer.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

REGISTER_DEV_SCENE(ChestBonusScene);

namespace {

const std::string kFolder = "ImagesExtension/adModule/flybox/";
// Written by open just before the scene is pushed; newVideoDismissNext subtracts it from the
// current balance.
const Stored<int> kBalanceAtOpening{"chestGameDiamond"};

constexpr int kSmallGain = 5;
constexpr int kFullGain = 30;
constexpr float kPopSeconds = 0.4f;
constexpr float kMixSeconds = 0.2f;
constexpr int kChestOrder = 2;
constexpr int kSignOrder = 40;

int balance() {
    return GameDiamondService::getInstance()->getDiamondCount();
}

}  // namespace

Ref<Scene> ChestBonusScene::scene() {
    const Ref<ChestBonusScene> layer = create();
    const Ref<Scene> scene = kb::sceneAround(layer);
    if (!scene) return nullptr;
    // Both layers become siblings of the chest's layer instead of its children, with the close
    // button's layer above the picture.
    scene->addChild(layer->mainLayer_, 2);
    scene->addChild(layer->topLayer_, 3);
    return scene;
}

void ChestBonusScene::open(ChestBonusSceneDelegate* delegate, QNADManager::Tokens tokens) {
    const Ref<Scene> chestScene = scene();
    auto* layer = kb::rootOf<ChestBonusScene>(chestScene);
    if (!layer) return;
    layer->setDelegate(delegate);
    layer->setChestBonusTokens(std::move(tokens));
    kBalanceAtOpening.set(balance());
    director().pushScene(chestScene);
}

bool ChestBonusScene::init() {
    // The base must be set up first, because both layers are placed by the content size and ad
    // height it works out.
    if (!VXIAPScene::init()) return false;
    makeMainLayer();
    makeTopLayer();
    listen(kCreateDiamondAnimationEvent, [this](const std::any&) { newVideoDismissNext(); });
    // The prize steps use both signs without a check, so a missing picture makes the scene fail
    // here.
    return firstSign_ && secondSign_;
}

void ChestBonusScene::makeMainLayer() {
    mainLayer_ = Layer::create();
    VXUtilities::scaleLayerToMiddleBottom(mainLayer_, kSizeDevice);
    if (Node* background = mainLayer_->addChild(Sprite::create(kFolder + "bg.jpg"), 1)) {
        background->setPosition(contentSize().center());
        kb::KBUIHelper::fixNodeWithContentMode(background, this, kb::KBUIHelper::ContentMode::AspectFill);
    }
    watchButton_ = addButton("chestWatch", "button_1.png", 3, &ChestBonusScene::watchBtnClick);
    doubleButton_ = addButton("chestDouble", "button_2.png", 2, &ChestBonusScene::doubleBtnClick);
    claimButton_ = addButton("chestClaim", "button_3.png", 1, &ChestBonusScene::claimBtnClick);
    firstSign_ = addSign("chestFirstSign", "sz_1.png");
    secondSign_ = addSign("chestSecondSign", "sz_2.png");
}

void ChestBonusScene::makeTopLayer() {
    topLayer_ = Layer::create();
    topLayer_->setContentSize(kSizeDevice);
    topLayer_->setPlacedByCorner(false);
    topLayer_->setAnchor({1, 1});
    topLayer_->setPosition(contentSize().width, contentSize().height - adHeight() - QNSpread::getSafeAreaTop());

    ControlButton* close = topLayer_->addChild(createPictureButton("chestClose", kFolder + "close.png"));
    close->setPosition(0.9f * kSizeDevice.width, kSizeDevice.height - close->contentSize().height / 2 - 10 * sizeScale);
    close->setOnClick([this] { closeCallback(); });
}

Node* ChestBonusScene::addButton(const char* name, const char* picture, int zOrder,
                                 void (ChestBonusScene::*onClick)()) {
    ControlButton* button = mainLayer_->addChild(createPictureButton(name, kFolder + picture), zOrder);
    // All three buttons share this spot, so a used one is hidden before another pops in.
    button->setPosition(contentSize().at({0.5f, 0.2f}));
    button->setVisible(false);
    button->setOnClick([this, onClick] { (this->*onClick)(); });
    return button;
}

Sprite* ChestBonusScene::addSign(const char* name, const char* picture) {
    Sprite* sign = mainLayer_->addChild(Sprite::create(kFolder + picture), kSignOrder);
    if (!sign) return nullptr;
    sign->setName(name);
    sign->setPosition(contentSize().at({0.65f, 0.7f}));
    sign->setVisible(false);
    return sign;
}

void ChestBonusScene::onEnter() {
    VXIAPScene::onEnter();
    // Entering again keeps the present chest, so the opening animation and its offer run once.
    if (chest_) return;
    chest_ = mainLayer_->addChild(
        Skeleton::create(kFolder + "skeleton.json", kFolder + "skeleton.atlas", sizeScale * 0.5f), kChestOrder);
    if (!chest_) return;
    chest_->setPosition(contentSize().center());
    play("animation1", "animation2", [this] { offerToOpen(); });
}

// Plays the first animation once on track 0, then loops the second on track 1 and calls then. The
// loop name is kept as a bare pointer until that moment, so pass a string literal.
void ChestBonusScene::play(const char* animation, const char* loop, std::function<void()> then) {
    chest_->clearTracks();
    chest_->setMix(animation, loop, kMixSeconds);
    chest_->setAnimation(0, animation, false)->onComplete = [this, loop, then = std::move(then)](int, int) {
        chest_->setAnimation(1, loop, true);
        then();
    };
}

void ChestBonusScene::offerToOpen() {
    // Without a ready video the chest opens by itself for the small gain, and step_ becomes Open
    // as if it had been asked for.
    if (QNSpread::isCBVideoReady()) return offer::popIn(watchButton_, kPopSeconds);
    step_ = Step::Open;
    gain_ = kSmallGain;
    refreshChest();
}

void ChestBonusScene::newVideoDismissNext() {
    const int paid = balance() - kBalanceAtOpening.get();
    if (paid < 1) return;
    // With 100 at opening and 130 now, paid is 30 and the gain is 30; with 112 now it is 5. A rise
    // of 1 to 4 leaves gain_ alone, and so does the Double step, which needs the gain of the first
    // opening.
    if (step_ == Step::Open && paid >= kSmallGain) gain_ = paid >= kFullGain ? kFullGain : kSmallGain;
    refreshChest();
}

void ChestBonusScene::videoDismissNext(int result) {
    const bool finished = result == JSBCommonFunctions::kVideoFinished;
    // A finished video gives 30 and a skipped one 5 in the Open step; other results change
    // nothing.
    if (!finished && result != JSBCommonFunctions::kVideoSkipped) return;
    if (step_ == Step::Open) gain_ = finished ? kFullGain : kSmallGain;
    refreshChest();
}

void ChestBonusScene::refreshChest() {
    // The signs start with different pictures, so one is changed to match the other: a doubled
    // prize is shown as the same sign twice.
    if (gain_ == kSmallGain) secondSign_->setTexture(kFolder + "sz_1.png");
    if (gain_ == kFullGain) firstSign_->setTexture(kFolder + "sz_2.png");
    if (step_ == Step::Open) {
        prize_ = gain_;
        watchButton_->setVisible(false);
        play("animation3", "animation4", [this] { showPrize(); });
    } else if (step_ == Step::Double) {
        // Computed from gain_, not from prize_, so a repeated call still gives 10 for 5 or 60 for
        // 30.
        prize_ = 2 * gain_;
        doubleButton_->setVisible(false);
        play("animation5", "animation6", [this] { showDoubledPrize(); });
    }
}

void ChestBonusScene::showPrize() {
    offer::popIn(firstSign_, kPopSeconds);
    const bool mayDouble = QNSpread::isVideoOnlyReady() && AppConfig::getInstance()->getIsRewardVideo();
    offer::popIn(mayDouble ? doubleButton_ : claimButton_, kPopSeconds);
}

void ChestBonusScene::showDoubledPrize() {
    // Both signs were created on the same spot, so they are moved apart before they appear
    // together.
    firstSign_->setPosition(contentSize().at({0.35f, 0.7f}));
    secondSign_->setPosition(contentSize().at({0.85f, 0.7f}));
    for (Node* node : std::initializer_list<Node*>{firstSign_, secondSign_, claimButton_})
        offer::popIn(node, kPopSeconds);
}

void ChestBonusScene::watchVideo() {
    offer::requestVideo(offer::Reward::Diamonds, "GetDiamond", [this] { QNADManager::showCBVideo(tokens_); });
}

void ChestBonusScene::watchBtnClick() {
    step_ = Step::Open;
    watchVideo();
}

void ChestBonusScene::doubleBtnClick() {
    // Set before the video is requested, because the handlers of its result choose their branch by
    // step_.
    step_ = Step::Double;
    watchVideo();
    firstSign_->setVisible(false);
}

void ChestBonusScene::closeCallback() {
    director().popScene();
    // The step is set by the tap, not by the result, so closing before a video has ended can
    // report a prize of 0.
    if (step_ != Step::None && delegate_) delegate_->ChestBonusSceneComplete(prize_);
}
