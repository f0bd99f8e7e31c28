#include "Toolkit/Transitions/TransitionFadeWithWhite.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Toolkit/Transitions/NotificationScene.h"

using namespace engine;

constexpr float kFadeSeconds = 0.3f;

void TransitionFadeWithWhite::pushOrPopScene(Ref<Scene> scene) {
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
