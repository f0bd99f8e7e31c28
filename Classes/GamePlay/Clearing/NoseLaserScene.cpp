#include "GamePlay/Clearing/NoseLaserScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/Effects.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

REGISTER_MINI_SCENE(NoseLaserScene);

constexpr int kSpotCount = 3;
/// The same as the pop's delay.
constexpr float kSilenceDelay = 1;

void NoseLaserScene::showAds() {
    showBannerAndSticker(kStikeezLocationNoseLaserScene);
}

void NoseLaserScene::setUp() {
    fitBackground("bg");
    playAnimation("start");
    wireTopBar(BackSound::Silent);
    startIdleGuide();
    schedule("clearDotUpdate", kTickSeconds, [this](float seconds) { clearDotUpdate(seconds); });
    gun_ = DragToRectTool::attach(find("gun"), this, 0);
    initScars();
    find("laser")->run(act::forever(act::animateFiles(
        {"Images/gameplay/game/ednb/ednb_jg_2.png", "Images/gameplay/game/ednb/ednb_jg_3.png"}, 0.1f)));
}

void NoseLaserScene::onExit() {
    silence();
    MiniScene::onExit();
}

void NoseLaserScene::initScars() {
    for (int tag = 1; tag <= kSpotCount; ++tag) spots_.add(find("frame")->childByTag(tag));
}

void NoseLaserScene::pickTool(int) {
    idleGuide_.interrupt();
    setShown("laser", true);
    hum();
}

void NoseLaserScene::toolMove(int) {
    Node* spot = spotUnderBeam();
    if (spot == spots_.aimed()) return;
    aim(spot);
    spot ? charge() : hum();
}

void NoseLaserScene::resetTool(int, float) {
    setShown("laser", false);
    silence();
    aim(nullptr);
}

Node* NoseLaserScene::spotUnderBeam() {
    const Vec2 tip = find("laser")->worldPosition();
    for (Node* spot : spots_.things()) {
        if (find(format("rect%d", spot->tag()))->worldBoundingBox().contains(tip)) return spot;
    }
    return nullptr;
}

Node* NoseLaserScene::flashOf(const Node* spot) {
    return spot->parent()->childByTag(spot->tag() + kSpotCount);
}

void NoseLaserScene::aim(Node* spot) {
    if (const Node* left = spots_.aimed()) {
        flashOf(left)->stopAllActions();
        flashOf(left)->setVisible(false);
    }
    spots_.aim(spot);
    if (spot)
        flashOf(spot)->run(act::repeat(act::sequence(act::show(), act::delay(0.1f), act::hide(), act::delay(0.1f)), 3));
}

void NoseLaserScene::clearDotUpdate(float seconds) {
    Node* spot = spots_.hold(seconds);
    if (!spot) return;
    kb::burstParticles(spot->parent(), "Particles/PhymaExplode.plist", spot->position());
    spot->run(act::after(0.5f, [this] { checkComplete(); }));
    spot->setVisible(false);
    hum();
}

void NoseLaserScene::checkComplete() {
    if (!spots_.things().empty()) return;
    gun_->bLocked = true;
    gun_->backToOrigin();
    setShown("laser", false);
    hideGuide();
    celebrate(find("bg"));
    reportThenLeave(telling(&NoseLaserSceneDelegate::NoseLaserComplete));
    // The gun still in the hand hums on after the last burst; it falls silent as the white fade begins.
    scheduleOnce("silence", kSilenceDelay, [this] { silence(); });
}

// Only the first entry arms the guide, and picking the gun ends it, so the finger shows at most once. The layout puts
// the beam's tip on the gun's point, so that the finger's way is the beam's.
void NoseLaserScene::showMoveGuide() {
    const Node* spot = spots_.things().front();
    showDragGuide(find("gun"), spot, spot->name());
}

void NoseLaserScene::hum() {
    silence();
    sound_ = audio::playEffect("sound/laserHolding.mp3", true);
}

void NoseLaserScene::charge() {
    silence();
    sound_ = audio::playEffect("sound/laserCharingAndFire.mp3");
}

void NoseLaserScene::silence() {
    audio::stopEffect(std::exchange(sound_, 0));
}
