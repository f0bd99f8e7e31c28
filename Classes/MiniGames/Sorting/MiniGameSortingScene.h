// The sorting game: swipe the toy at the foot of the stack towards the box that shows the same toy.
#pragma once

#include <deque>

#include "MiniGames/Common/MiniGameLayer.h"

/// A toy of the stack.
class SortActor : public engine::Sprite {
public:
    explicit SortActor(int category);
    int category() const { return category_; }

private:
    int category_;
};

class MiniGameSortingScene : public MiniGameLayer {
public:
    MiniGameSortingScene();
    static engine::Ref<engine::Scene> scene();

protected:
    void setUp() override;
    void playFrame() override { ChangeSortArray(); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    struct Box {
        int category;
        engine::Sprite* sprite;
    };

    void InitSortArray();
    void ConfirmActorId();
    int confirmNameId() const;
    void SortInitOneActor();
    int openBoxes() const;
    bool isBusy() const { return busyFrames_ > 0; }

    void swipe(bool toTheRight);
    void sortInto(const Box& box);
    void refuse();
    void ChangeSortArray();

    engine::Layer* table_ = nullptr;
    std::vector<Box> boxes_;
    /// The front toy first.
    std::deque<SortActor*> stack_;
    int lastCategory_ = 0;
    int repeats_ = 0;
    int busyFrames_ = 0;
    bool isSorting_ = false;
    bool touchUsed_ = false;
};
