/*
 * Plays the morning and the evening at home by following the guiding finger from step to step. The
 * morning hands over to the mini scene playthroughs in the middle, and the evening chains the
 * bath's opening, its steps and sleep. A bath step counts as done when the praise sound has been
 * played once more than before it.
 */
#include "Tests/Home/HomePlay.h"

#include "Engine/Engine.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "Tests/Driver/Guide.h"
#include "Tests/GamePlay/MiniScenesPlay.h"
#include "Tests/Town/TownPlay.h"
#include "Town/Home/HomeScene.h"
#include "Town/Spa/SpaScene.h"
#include "Town/WakeUp/WakeUpScene.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

template <class Screen>
void waitUntilLeft() {
    // Either sign is enough: a change may still be under way, or it may already be over and the
    // screen gone.
    waitUntil([] { return director().isChangingScene() || !find<Screen>(); }, "the scene to be left");
}

template <class Screen>
void leaveBy(const char* button) {
    tap(button);
    waitUntilLeft<Screen>();
}

int stepsPraised() {
    return audio::timesPlayed("sound/perfect.mp3");
}

/// Goes to and fro over the girl, from her hair down to her chest, until the step is praised.
void scrub(int praisedBefore) {
    const Vec2 hips = find<GirlCharactor>()->worldPosition();
    // The side flips with each row, so a row starts where the last one ended: 110 to -110 at
    // height 300, then -110 to 110 at 270, down to 30.
    for (float side = 110, height = 300; height > 0; height -= 30, side = -side) {
        for (const float x : {side, -side}) {
            if (stepsPraised() > praisedBefore) return;
            moveTo(hips + Vec2(x, height));
        }
    }
    fail("scrubbing all over her did not finish the step");
}

}  // namespace

void wakeUp() {
    waitFor<WakeUpScene>();
    followGuide();  // brush
    followGuide();  // torch
    playKeyPuzzle();
    followGuide();  // comb
    followGuide();  // dress
    followGuide();  // empty cup
    playJuiceMaker();
    followGuide();  // full cup
    leaveBy<WakeUpScene>("Button_next");
}

void spendEvening() {
    openBath();
    takeBath();
    goToSleep();
}

void openBath() {
    waitFor<HomeScene>();
    followGuide();
    startActivity();
}

void takeBath() {
    waitFor<SpaScene>();
    for (int step = 0; step < spa::kStepCount; ++step) useBathTool(spa::Step(step));
    leaveBy<SpaScene>("Button_next");
}

void useBathTool(spa::Step step) {
    // Read before the tool is touched, as praise that came during the carrying would otherwise be
    // missed.
    const int praisedBefore = stepsPraised();
    const auto isPraised = [=] { return stepsPraised() > praisedBefore; };
    carryAlongGuide();
    // Asked first because the dryer also comes after the shampoo and would otherwise be scrubbed
    // over the whole girl.
    if (step == spa::kDryer) {
        rubUntil(isPraised);
    } else if (step >= spa::kShampoo) {
        scrub(praisedBefore);
    }
    release();
    waitUntil(isPraised, "the step to be praised");
}

void goToSleep() {
    waitFor<HomeScene>();
    followGuide();
    waitUntilLeft<HomeScene>();
}

}  // namespace play
