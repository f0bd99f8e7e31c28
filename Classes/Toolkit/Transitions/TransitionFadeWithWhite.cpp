#include "Toolkit/Transitions/TransitionFadeWithWhite.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Toolkit/Transitions/NotificationScene.h"

using namespace engine;

constexpr float kFadeSeconds = 0.3f;

void TransitionFadeWithWhite::pushOrPopScene(Ref<Scene> scene) {
    // A request before the running fade has switched is the same wish made twice, and is dropped; one after it is the
    // next step of the scene that is then on top, and waits for the fade's end.
    if (white_ && request_) return;
    request_ = std::move(scene);
    requester_ = director().runningScene();
    if (!white_) begin();
}

void TransitionFadeWithWhite::begin() {
    audio::playEffect(*request_ ? "sound/full_game_in.mp3" : "sound/full_game_out.mp3");
    const auto white = ColorLayer::create(kWhite.withAlpha(0));
    white->addTouchListener({.began = [](const Touch&) { return true; }, .swallows = true});
    NotificationScene::getInstance()->setNode(white);
    white->run(act::sequence(act::fadeIn(kFadeSeconds), act::call([this] { switchScenes(); }),
                             act::fadeOut(kFadeSeconds), act::call([this] { end(); })));
    white_ = white.get();
}

void TransitionFadeWithWhite::switchScenes() {
    const Ref<Scene> scene = *std::exchange(request_, std::nullopt);
    // Not at once whatever runs: while another scene is on top or one is coming, a push would put the mini-scene over
    // the wrong scene, or lose it in the change, and a pop would take away a scene that no fade pushed. So it waits
    // until the scene that asked runs again, and is forgotten with it.
    if (requester_.get() != director().runningScene() || director().isChangingScene()) {
        if (requester_) requester_->scheduleOnce("whiteFade", 0, [this, scene] { pushOrPopScene(scene); });
    } else if (scene) {
        director().pushScene(scene);
    } else {
        director().popScene();
    }
}

void TransitionFadeWithWhite::end() {
    std::exchange(white_, {})->removeFromParent();
    if (request_) begin();
}
