/*
 * Passes the touches of a movable piece on to its scene, which may complete the piece during a
 * move.
 */
#include "GamePlay/Puzzles/PuzzleGameTool.h"

using namespace engine;

bool PuzzleGameTool::onTouchBegan(const Touch& touch) {
    if (completed_ || !AutoBackMovableGameTool::onTouchBegan(touch)) return false;
    // A piece that is caught on its way home stays in the hand.
    getBaseNode()->stopAllActions();
    if (delegate_) delegate_->selectTool(getBaseNode()->tag());
    return true;
}

void PuzzleGameTool::onTouchMoved(const Touch& touch) {
    if (completed_) return;
    AutoBackMovableGameTool::onTouchMoved(touch);
    if (delegate_) delegate_->checkMatch(getBaseNode()->tag());
}

void PuzzleGameTool::onTouchEnded(const Touch& touch) {
    // A piece matched during this touch must not be reset or sent home when the finger lifts, as
    // its settling action is running.
    if (completed_) return;
    if (delegate_) delegate_->resetTool(getBaseNode()->tag(), getAutoBackDuration());
    AutoBackMovableGameTool::onTouchEnded(touch);
}
