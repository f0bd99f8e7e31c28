/*
 * Turns each key towards the angle of its hook as it is lifted, and fits it once the two are
 * close. A release turns it upright again. The last key sets the wake-up flag at once, while the
 * celebration waits for `gameComplete`.
 */
#include "GamePlay/Puzzles/KeyPuzzleGameScene.h"

#include "GamePlay/Handling.h"
#include "Toolkit/Toolkit.h"
#include "Town/WakeUp/WakeUpScene.h"

using namespace engine;

REGISTER_MINI_SCENE(KeyPuzzleGameScene);

void KeyPuzzleGameScene::selectTool(int) {
    audio::playEffect("sound/touch.mp3");
}

void KeyPuzzleGameScene::checkMatch(int no) {
    turnTowardsSlot(no);
    Node* hook = slot(no);
    if (piece(no)->worldPosition().distanceTo(hook->worldPosition()) >= kMatchDistance) return;
    fit(no, act::sequence(act::moveTo(0.2f, handling::placeOf(hook, piece(no))), act::rotateTo(0.1f, hook->rotation()),
                          act::scaleTo(0.15f, 1.2f), act::scaleTo(0.15f, 1), act::hide(), act::on(hook, act::show()),
                          handling::sound("sound/keys.mp3")));
}

void KeyPuzzleGameScene::turnTowardsSlot(int no) {
    Node* key = piece(no);
    const float halfHeight = key->contentSize().height / 2;
    // Both heights are taken from the key's lower edge. With a half height of 50, a key at 250 and
    // a slot at 450 give 200 / 400, so the key has half the slot's rotation; above the slot it
    // stays at the full angle.
    const float risen = (key->worldPosition().y - halfHeight) / (slot(no)->worldPosition().y - halfHeight);
    key->setRotation(slot(no)->rotation() * std::min(risen, 1.f));
}

void KeyPuzzleGameScene::resetTool(int no, float duration) {
    piece(no)->run(act::rotateTo(duration, 0));
    audio::playEffect("sound/sub_button.mp3");
}

void KeyPuzzleGameScene::lastPieceFitted() {
    WakeUpScene::setBKeyComplete(true);
}

void KeyPuzzleGameScene::gameComplete() {
    celebrate(find("bg"));
    leaveThenReport(nullptr);
}
