/*
 * Shows a task's title and card before the task begins, and opens the task after play is tapped.
 * The steps form a chain: the first finished transition fills the card and makes room for a native
 * ad if there is one, the end of the card animation brings the buttons, and an event in their
 * animation sets off the fireworks. Title, card and scene creator are therefore handed over before
 * the page enters.
 */
#include "Common/Layers/CommonInstructionScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/Effects.h"
#include "Engine/Graphics/Label.h"
#include "Progress/GameDataService.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(CommonInstructionScene);

namespace {

constexpr char kFrame[] = "ui_smjmbg_0_1";
constexpr Size kNativeAdSize(280, 210);
constexpr float kNativeAdMargin = 20;
/// What the title and the buttons take from the height above the ad.
constexpr float kHeaderHeight = 72.5f;

/// In fractions of the window.
constexpr Vec2 kFireworkPlaces[] = {{0.3f, 0.5f}, {0.7f, 0.8f}, {0.6f, 0.3f}};
constexpr float kFireworkGap = 0.2f;
/// Above the card and its buttons.
constexpr int kFireworkOrder = 10;

}  // namespace

Ref<Scene> CommonInstructionScene::scene(const std::string& title, const Ref<Node>& card, SceneCreator nextSceneCreator,
                                         bool push) {
    const auto page = kb::loadLayout<CommonInstructionScene>(kLayout, windowSize());
    // A layout that fails to load gives a null scene, which the caller has to expect.
    if (!page) return nullptr;
    page->setTitle(title);
    page->setCard(card);
    page->setNextSceneCreator(std::move(nextSceneCreator));
    page->setBPush(push);
    return kb::sceneAround(page);
}

CommonInstructionScene::CommonInstructionScene() {
    answerClicks({
        {"closeCallback", &CommonInstructionScene::closeCallback},
        {"playCallback", &CommonInstructionScene::playCallback},
    });
}

void CommonInstructionScene::onEnter() {
    VXIAPScene::onEnter();
    QNADManager::showBanner(false, true, "");
    QNADManager::showMCAdStickee(false, kStikeezLocationTaskIntroScene, 2);
    audio::setMusicVolume(0.8f);
    if (takeFirstEntry()) fitBackground("ui_bsbg_1");
}

void CommonInstructionScene::onEnterTransitionFinished() {
    VXIAPScene::onEnterTransitionFinished();
    // The page can enter again after another scene has covered it; without this guard the card
    // would be added to its frame a second time.
    if (!takeFirstTransitionEnd()) return;
    scheduleOnce("gameinSound", 0.05f, [] { audio::playEffect("sound/full_game_in.mp3"); });
    fillCard();
    if (QNADManager::hasNativeAd(kNativeADLocationTaskIntroScene)) makeRoomForNativeAd();
    playAnimation("cardAct", [this] { showButtons(); });
}

void CommonInstructionScene::onExit() {
    VXIAPScene::onExit();
    // A later entry does not bring the ad back, since it is shown only after the first transition.
    QNADManager::hideNativeAD();
}

void CommonInstructionScene::fillCard() {
    find<Label>("Text_1")->setText(title_);
    if (!card_) return;
    Node* frame = find(kFrame);
    frame->addChild(card_)->setPosition(frame->contentSize().center());
}

void CommonInstructionScene::makeRoomForNativeAd() {
    const Size ad = kNativeAdSize * sizeScale;
    const float margin = kNativeAdMargin * sizeScale;
    QNADManager::showNativeAD((contentSize().width - ad.width) / 2, margin, ad.width, ad.height,
                              kNativeADLocationTaskIntroScene, "");

    // The ad has a margin below and above it, and the header takes its own share. At a sizeScale
    // of 1 and a window height of 768, this leaves 768 - 210 - 40 - 72.5 = 445.5.
    const float room = windowSize().height - ad.height - 2 * margin - kHeaderHeight * sizeScale;
    Node* frame = find(kFrame);
    // A frame that already fits is not enlarged; with a room of 445.5, one 500 high shrinks to
    // 0.891.
    frame->setScale(std::min(1.f, room / frame->contentSize().height));

    Node* panel = find("cardPanel");
    panel->setScale(0.9f);
    // The free room starts above the ad and its lower margin, so in the same example its middle
    // lies at 210 + 20 + 222.75 = 452.75. The point is converted after the panel is scaled,
    // because the scale affects the conversion.
    const Vec2 middle = panel->toLocal({windowSize().width / 2, ad.height + margin + room / 2});
    panel->setPositionY(panel->position().y + middle.y - panel->contentSize().height / 2);
}

void CommonInstructionScene::showButtons() {
    Timeline* timeline = playAnimation("UpperAct", [] { QNADManager::loadCB(kCBLocationTaskIntroScene, 0, {}, {}); });
    timeline->setEventCallback([this](const std::string& event) {
        if (event == "emitter") launchFireworks();
    });
}

void CommonInstructionScene::launchFireworks() {
    for (float delay = 0; const Vec2 place : kFireworkPlaces) {
        // The bursts start after 0, 0.2 and 0.4 seconds. The place is captured by value because
        // the loop variable is gone by the time a burst runs.
        run(act::after(delay, [this, place] {
            kb::burstParticles(this, "Particles/FlowerFirework.plist", toLocal(windowSize().at(place)), kFireworkOrder);
        }));
        delay += kFireworkGap;
    }
}

void CommonInstructionScene::closeCallback() {
    audio::playEffect("sound/sub_button.mp3");
    director().popScene();
}

void CommonInstructionScene::playCallback() {
    JSBCommonFunctions::getInstance()->setMopubBanner(true);
    // Disabled at once, so that a second tap during the delay cannot open the task twice;
    // setBright then keeps the button's normal look.
    find<Button>("Button_play")->setEnabled(false);
    find<Button>("Button_play")->setBright(true);
    QNADManager::willShowHBanner(kHbannerLocationTaskIntroToTask, "");
    scheduleOnce("openActivity", QNADManager::getHBannerButtonDelay(), [this] { openActivity(); });
    GameAnalyticsService::getInstance()->onMissionBegin(GAMissionTypeMainGame, progress().getCurrentMainGameID());
}

// This page is popped first, so the task never lies on top of it. From a stack of menu and page,
// pushing leaves menu and task, while replacing leaves the task alone. Without a creator, play
// just leads back, as closing does.
void CommonInstructionScene::openActivity() {
    director().popScene();
    if (!nextSceneCreator_) return;
    if (push_) {
        director().pushScene(nextSceneCreator_());
    } else {
        director().replaceScene(nextSceneCreator_());
    }
}
