/*
 * Covers a game before and after play. The countdown and the tapping finger both end in the
 * delegate's `goStart`, and the banner's OK button ends in `ToResult`; each overlay also closes
 * itself at that point. The countdown and the banner are timed by actions, while the finger is
 * polled in `update`.
 */
#include "MiniGames/Common/MiniGameOverlays.h"

#include "MiniGames/Common/Pieces.h"
#include "MiniGames/Common/Plate.h"
#include "MiniGames/Common/Reports.h"
#include "MiniGames/MiniGameService.h"
#include "MiniGames/Result/MiniGameResult.h"

using namespace engine;
using namespace arcade;

namespace {

struct Count {
    const char* picture;
    const char* sound = "sound/MiniGames/Common/Common_countdown.mp3";
};

constexpr Count kCounts[] = {
    {"daojishi_3.png"},
    {"daojishi_2.png"},
    {"daojishi_1.png"},
    {"GO.png", "sound/MiniGames/Common/Common_countdown_go.mp3"},
};

constexpr float kCelebrationSeconds = 2;
constexpr float kBannerStartScale = 0.01f;
constexpr float kBannerGrowSeconds = 0.3f;
constexpr int kStreamerKinds = 5;

// One sprite serves all the counts, and the step before has left it enlarged and transparent, so
// scale and opacity are reset each time.
void showCount(Sprite* sprite, const Count& count) {
    sprite->setTexture(pathOf(count.picture));
    sprite->setScale(0.5f);
    sprite->setOpacity(255);
    audio::playEffect(count.sound);
}

}  // namespace

bool MiniGameCountDownLayer::init() {
    Sprite* sprite = veil_->addChild(Sprite::create());
    sprite->setPosition(designPoint(0.5f, 0.5f));
    std::vector<Action> steps;
    // The callbacks keep a reference to `count` and run long after this loop; that works because
    // `kCounts` has static storage.
    for (const Count& count : kCounts) {
        steps.push_back(act::call([sprite, &count] { showCount(sprite, count); }));
        steps.push_back(act::together(act::scaleTo(1, 1.5f), act::fadeOut(1)));
    }
    steps.push_back(act::call([this] { finish(); }));
    sprite->run(act::sequence(steps));
    return true;
}

void MiniGameCountDownLayer::finish() {
    close();
    if (delegate_) delegate_->goStart();
}

bool MiniGameTapLayer::init() {
    veil_->setOpacity(128);
    addPicture(veil_, "shouzhi1.png", designPoint(0.5f, 0.5f))
        ->run(act::forever(act::animateFiles({pathOf("shouzhi1.png"), pathOf("shouzhi2.png")}, 0.1f)));
    scheduleUpdate();
    return true;
}

void MiniGameTapLayer::update(float) {
    // The veil stays when touched and only notes it, since `addTo` turns self-dismissal off; the
    // flag is therefore polled each frame.
    if (!veil_->wasTouched()) return;
    if (delegate_) delegate_->goStart();
    close();
}

bool MiniGameGameOver::init() {
    // Held in a member so that the textures stay loaded while the banner is up.
    resultPictures_ = MiniGameResult::loadPicturesAhead();
    showGameBanner();
    QNAD::showMCAdStickee(false, 2);
    const bool reached = miniGames().getReachTarger();
    if (reached) celebrate();
    // With the target reached, the banner grows from 2 to 2.3 seconds and the interstitial is
    // asked for at 2.7; otherwise the times are 0, 0.3 and 0.7.
    const float delay = reached ? kCelebrationSeconds : 0;
    showBannerAfter(delay);
    scheduleOnce("interstitial", delay + 0.7f, [this] { loadADInterstitial(); });
    return true;
}

void MiniGameGameOver::celebrate() {
    audio::playEffect("sound/MiniGames/Common/crowd_happy.mp3");
    for (int kind = 1; kind <= kStreamerKinds; ++kind) {
        const auto streamers = Particles::create(pathOf(format("PartyString%d.plist", kind)));
        if (!streamers) continue;
        streamers->setPosition(share(this, 0.5f, 1) - Vec2(0, QNAD::getAdHeight() + 10));
        streamers->setRemoveWhenFinished(true);
        // Added to the running scene, not to this overlay, so that closing the banner does not cut
        // the streamers off.
        director().runningScene()->addChild(streamers, 2);
    }
}

void MiniGameGameOver::showBannerAfter(float delay) {
    const Plate plate("Over");
    Node* base = plate.base();
    addPicture(base, "gameOver.png", share(base, 0.5f, 0.8f));
    addPicture(base, "newzi.png", share(base, 0.5f, 0.55f));
    MenuItem* ok = addButton(base, {"ok", "ok1.png", "ok2.png"}, share(base, 0.5f, 0.2f), [this] { confirm(); });
    // Disabled until the banner has grown, so that it cannot be pressed while still tiny or
    // waiting for the streamers.
    ok->setEnabled(false);

    Node* banner = veil_->addChild(plate.root());
    banner->setPosition(designPoint(0.5f, 0.5f));
    banner->setScale(kBannerStartScale);
    banner->run(act::sequence(act::delay(delay), act::scaleTo(kBannerGrowSeconds, 1)));
    veil_->run(act::sequence(act::delay(delay), act::fadeTo(kBannerGrowSeconds, 150)));
    // Captures `plate` by value, as the local one is gone by then. The scale is set again because
    // the growing runs as a separate action that need not have finished first.
    run(act::after(delay + kBannerGrowSeconds, [ok, plate] {
        ok->setEnabled(true);
        plate.root()->setScale(1);
        plate.showNativeAd(TrackMiniGameOverNative);
    }));
}

void MiniGameGameOver::loadADInterstitial() {
    QNAnalytics::onEvent("cb_MiniGame", {}, QNAnalytics::kToBoth);
    QNADManager::showIntersitital({{0, QNAnalytics::getToken(TrackMiniGameOverInterstitial, -1)}});
}

void MiniGameGameOver::confirm() {
    // The result page goes up before this overlay closes, so the preloaded pictures are still held
    // when it is built.
    if (delegate_) delegate_->ToResult();
    close();
    QNADManager::hideNativeAD();
}
