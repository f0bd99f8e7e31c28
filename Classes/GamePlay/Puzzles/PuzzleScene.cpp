/*
 * Pairs numbered pieces with slots and ends the puzzle once each piece is completed.
 */
#include "GamePlay/Puzzles/PuzzleScene.h"

#include "Engine/Engine.h"

using namespace engine;

// Outlasts the settling of the last piece: its timed steps add up to 0.45 seconds for the ear and
// 0.6 for a key.
constexpr float kCompletionDelay = 0.7f;

void PuzzleScene::setUpPuzzle(int count, const char* pieceName, const char* slotName) {
    fitBackground("bg");
    for (int no = 1; no <= count; ++no) {
        // The tool reports its node's tag, so the tag in the layout must equal `no`.
        const auto tool = PuzzleGameTool::createWithBaseNode(find(format(pieceName, no)));
        tool->setDelegate(this);
        pieces_.push_back(tool);
        slots_.push_back(find(format(slotName, no)));
    }
    wireTopBar(BackSound::Touch);
    playAnimation("start");
}

void PuzzleScene::fit(int no, const Action& settling) {
    pieces_[no - 1]->setBCompleted(true);
    piece(no)->run(settling);
    if (!std::ranges::all_of(pieces_, &PuzzleGameTool::getBCompleted)) return;
    lastPieceFitted();
    scheduleOnce("delayComplete", kCompletionDelay, [this] {
        deafenTopBar();
        gameComplete();
    });
}
