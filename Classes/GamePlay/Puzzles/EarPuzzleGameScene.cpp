/*
 * Answers the calls of the puzzle tools for the ear. A touched piece takes the size of its slot,
 * each move measures how far it is from there, and a near one is handed to `fit`, which counts the
 * pieces. A release shrinks the piece back.
 */
#include "GamePlay/Puzzles/EarPuzzleGameScene.h"

#include "GamePlay/Handling.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

REGISTER_MINI_SCENE(EarPuzzleGameScene);

void EarPuzzleGameScene::selectTool(int no) {
    kb::KBUIHelper::fixNodeWithContentMode(piece(no), slot(no), kb::KBUIHelper::ContentMode::AspectFill);
    audio::playEffect("sound/touch.mp3");
}

void EarPuzzleGameScene::checkMatch(int no) {
    Node* part = piece(no);
    // In the piece's own units, so that a piece that has grown fits from further away.
    const Vec2 offset = part->toLocal(slot(no)->worldPosition()) - part->contentSize().at(part->anchor());
    if (offset.length() >= kMatchDistance) return;
    const auto finishOutline = [this, no] {
        kb::expect<Sprite>(slot(no))->setTexture(format("Images/gameplay/game/edpt/edpt_pt%d_1.png", no));
    };
    // The offset is in the piece's units and `moveBy` works in the parent's, hence the factor: 40
    // units at scale 2 are a move of 80. The slot's picture changes last, when the piece is
    // hidden.
    fit(no, act::sequence(act::moveBy(0.25f, offset * part->scale()), handling::sound("sound/ointment.mp3"),
                          act::scaleBy(0.1f, 1.25f), act::scaleBy(0.1f, 0.8f), act::hide(), act::call(finishOutline)));
}

void EarPuzzleGameScene::resetTool(int no, float duration) {
    piece(no)->run(act::scaleTo(duration, 1));
    audio::playEffect("sound/sub_button.mp3");
}

void EarPuzzleGameScene::gameComplete() {
    celebrate(this, find("bg"));
    leaveThenReport(telling(&EarPuzzleGameSceneDelegate::EarPuzzleComplete));
}
