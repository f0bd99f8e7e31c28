/*
 * Runs the shared life of a pushed task scene: ads on every entry, set-up on the first, finger
 * guides, stars, and a single exit. The ways of popping the scene all end in `leave`, where
 * `leaving_` lets the first call through and turns later ones away. A report is given either at
 * once, before the delay, or kept in `reportOnLeaving_` until the pop.
 */
#include "GamePlay/MiniScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/CommonUILayer.h"
#include "Common/Layers/Effects.h"
#include "Common/Scenes/TestMenu.h"

using namespace engine;

namespace {

constexpr float kPopDelay = 1;
constexpr int kStickerPlace = 4;
constexpr int kStarsZOrder = 100;

}  // namespace

MiniScene::MiniScene() {
    answerClicks({{"backToMenu", &MiniScene::leaveEarly}});
}

void MiniScene::onEnter() {
    VXIAPScene::onEnter();
    showAds();
    if (takeFirstEntry()) setUp();
}

void MiniScene::showAds() {
    JSBCommonFunctions* bridge = JSBCommonFunctions::getInstance();
    QNAD::showAD(true, true, bridge->getMopubBanner());
    // Cleared only after its value has gone into the ad call above.
    bridge->setMopubBanner(false);
}

void MiniScene::showBannerAndSticker(const std::string& placement) {
    QNADManager::showBanner(true, true, "");
    JSBCommonFunctions::getInstance()->setMopubBanner(false);
    QNADManager::showMCAdStickee(true, placement, kStickerPlace);
}

void MiniScene::wireTopBar(BackSound sound) {
    auto* bar = find<CommonUILayer>("CommonUILayer");
    bar->getNextButton()->setVisible(false);
    bar->getBackButton()->setOnClick([this, sound] {
        if (sound == BackSound::Touch) audio::playEffect("sound/touch.mp3");
        leaveEarly();
    });
}

void MiniScene::deafenTopBar() {
    find("CommonUILayer")->removeListeners(true);
}

GameGuideLayer* MiniScene::guides() {
    return find<GameGuideLayer>("GameGuideLayer");
}

void MiniScene::hideGuide() {
    guides()->hideAll();
}

void MiniScene::showDragGuide(const Node* from, const Node* to, const std::string& key) {
    guides()->showMoveGuide(from->worldPosition(), to->worldPosition(), key);
}

void MiniScene::startIdleGuide(float delay, kb::IdleGuide::Ends ends) {
    const auto show = [this] { showMoveGuide(); };
    idleGuide_.start(guides(), delay, show, ends);
}

void MiniScene::playParticle(Node* node, const Node* sizedBy) {
    const Vec2 centre = (sizedBy ? sizedBy : node)->contentSize().center();
    kb::burstParticles(node, "Particles/StarsMagic.plist", centre, kStarsZOrder);
}

void MiniScene::celebrate(Node* node, const Node* sizedBy) {
    playParticle(node, sizedBy);
    audio::playEffect("sound/level_completed.mp3");
}

// Reports at once, so a back press in the second before the pop no longer takes the report back.
void MiniScene::reportThenLeave(const Report& report) {
    if (leaving_) return;
    report();
    delayPop();
}

// The report is held, not given, so a back press during the delay still cancels it through
// `leaveEarly`.
void MiniScene::leaveThenReport(Report report) {
    if (leaving_) return;
    reportOnLeaving_ = std::move(report);
    delayPop();
}

void MiniScene::delayPop() {
    scheduleOnce("delayPop", kPopDelay, [this] { leave(); });
}

void MiniScene::leaveEarly() {
    // Must come before `leave`, which would otherwise give the waiting report.
    reportOnLeaving_ = nullptr;
    leave();
}

void MiniScene::leave() {
    // If the delayed pop still fires after a back press, it finds the flag set and does nothing.
    if (std::exchange(leaving_, true)) return;
    TransitionFadeWithWhite::getInstance()->pushOrPopScene();
    if (reportOnLeaving_) reportOnLeaving_();
}

void MiniScene::showTestMenu() {
    // Shares the flag with `leave`, so the scene is either replaced or popped, not both.
    if (!std::exchange(leaving_, true)) director().replaceScene(TestMenu::scene());
}

Ref<Scene> loadUntaggedScene(const std::string& file) {
    return Scene::createWith(kb::KBCSLoader::createNodeWithVisibleSize(file));
}
