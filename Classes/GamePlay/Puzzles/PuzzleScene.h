// What the ear and the key puzzle share: numbered pieces that each fit one slot, in any order.
#pragma once

#include "GamePlay/MiniScene.h"
#include "GamePlay/Puzzles/PuzzleGameTool.h"

class PuzzleScene : public MiniScene, public PuzzleGameToolDelegate {
protected:
    /// Not scaled with the screen.
    static constexpr float kMatchDistance = 50;

    /// The names are patterns for the numbers from 1.
    void setUpPuzzle(int count, const char* pieceName, const char* slotName);
    Node* piece(int no) const { return pieces_[no - 1]->getBaseNode(); }
    Node* slot(int no) const { return slots_[no - 1]; }

    /// Takes the piece from the finger and runs the action on it.
    void fit(int no, const engine::Action& settling);
    virtual void lastPieceFitted() {}
    /// A moment after the last piece.
    virtual void gameComplete() = 0;

private:
    std::vector<PuzzleGameTool*> pieces_;
    std::vector<Node*> slots_;
};
