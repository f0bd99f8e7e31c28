/*
 * Runs a curtain skeleton through two animations and swaps the scenes between them. Entering hides
 * the new scene and starts the closing; its completion shows the new scene and, after a short
 * pause, starts the opening, whose completion finishes the transition.
 */
#include "Toolkit/Transitions/TrasitionCurtainEffectInL.h"

#include "Engine/Engine.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Toolkit/Base/Screen.h"

using namespace engine;

namespace {

constexpr float kTotalSeconds = 2.2f;
constexpr float kClosedSeconds = 0.2f;
constexpr int kClosingTrack = 1;
constexpr int kOpeningTrack = 2;

}  // namespace

Ref<TrasitionCurtainEffectInL> TrasitionCurtainEffectInL::create(float /*duration*/, Ref<Scene> scene) {
    const auto transition = make<TrasitionCurtainEffectInL>(kTotalSeconds, scene);
    return scene && transition->init() ? transition : nullptr;
}

bool TrasitionCurtainEffectInL::init() {
    curtain_ = addChild(Skeleton::create("Images/animation/SceneTransition/skeleton.json",
                                         "Images/animation/SceneTransition/curtain.atlas", sizeScale * 0.5f));
    if (curtain_) curtain_->setPosition(windowSize().center());
    // Without a curtain, create answers null, so the later steps can use curtain_ unchecked.
    return curtain_ != nullptr;
}

void TrasitionCurtainEffectInL::onEnter() {
    Transition::onEnter();
    showIncoming(false);
    audio::playEffect("sound/full_game_in.mp3");
    curtain_->setAnimation(kClosingTrack, "Animation_Right_In", false);
    curtain_->setCompleteListener([this](int track, int) { onCurtainStopped(track); });
}

void TrasitionCurtainEffectInL::showIncoming(bool show) {
    incoming()->setVisible(show);
    // There may be no old scene to hide.
    if (outgoing()) outgoing()->setVisible(!show);
}

// One listener serves both animations, and the track tells which has ended. The swap happens while
// the curtain is closed, and it stays so for another 0.2 seconds.
void TrasitionCurtainEffectInL::onCurtainStopped(int track) {
    if (track == kOpeningTrack) return finish();
    showIncoming(true);
    scheduleOnce("showOutAnimation", kClosedSeconds, [this] { showOutAnimation(); });
}

void TrasitionCurtainEffectInL::showOutAnimation() {
    audio::playEffect("sound/full_game_out.mp3");
    curtain_->setAnimation(kOpeningTrack, "Animation_Left_out", false);
}
