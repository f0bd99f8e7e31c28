// Makes a node a puzzle piece that glides back unless its scene finds it matched. Its number is the node's tag.
#pragma once

#include "Toolkit/Tools/GameTool.h"

class PuzzleGameToolDelegate {
public:
    virtual ~PuzzleGameToolDelegate() = default;
    /// After every move.
    virtual void checkMatch(int no) = 0;
    virtual void resetTool(int no, float duration) = 0;
    virtual void selectTool(int no) = 0;
};

class PuzzleGameTool : public kb::AutoBackMovableGameTool {
public:
    static engine::Ref<PuzzleGameTool> createWithBaseNode(Node* base) { return createOver<PuzzleGameTool>(base); }

    /// A completed piece ignores touches, also the one that is under way.
    bool getBCompleted() const { return completed_; }
    void setBCompleted(bool completed) { completed_ = completed; }
    PuzzleGameToolDelegate* getDelegate() const { return delegate_; }
    void setDelegate(PuzzleGameToolDelegate* delegate) { delegate_ = delegate; }

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    PuzzleGameToolDelegate* delegate_ = nullptr;
    bool completed_ = false;
};
