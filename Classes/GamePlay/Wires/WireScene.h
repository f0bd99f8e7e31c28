// What the throat cure and link-wire share: broken lines that are joined by sliding a finger from one loose end to the
// other, with a trail of notes. Lines count from 1.
#pragma once

#include <set>

#include "GamePlay/MiniScene.h"

class WireScene : public MiniScene {
protected:
    void setUpWires(int lineCount);
    Node* looseEnd(int line, int end);
    bool isJoined(int line) const { return joined_.contains(line); }
    std::optional<int> firstBrokenLine() const;
    void showMoveGuide() override;

    virtual void dragBegan(int /*line*/) {}
    virtual void dragEnded(int /*line*/) {}
    virtual void lineJoined() {}

private:
    void arm(int line, int end);
    bool pickEnd(int line, int end, const engine::Touch& touch);
    void setLinkNode(int line, int end);
    void linkTheLine(int line);
    void rest();
    void playParticlesUpdate();

    int lineCount_ = 0;
    std::set<int> joined_;
    /// Of the drag under way.
    const Node* targetEnd_ = nullptr;
    /// Where the notes appear, while a drag is under way.
    std::optional<engine::Vec2> fingerPoint_;
    int notePicture_ = 1;
};
