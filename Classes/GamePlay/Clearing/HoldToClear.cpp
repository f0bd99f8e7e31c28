/*
 * Runs a single countdown for whichever thing is aimed at, and drops that thing from the list once
 * the count ends.
 */
#include "GamePlay/Clearing/HoldToClear.h"

#include "Engine/Engine.h"

using namespace engine;

void HoldToClear::aim(Node* thing) {
    if (aimed_) aimed_->stopAllActions();
    aimed_ = thing;
    countdown_ = holdSeconds_;
    if (thing) thing->run(act::forever(act::sequence(act::rotateBy(0.1f, -30), act::rotateBy(0.1f, 30))));
}

Node* HoldToClear::hold(float seconds) {
    if (!aimed_) return nullptr;
    countdown_ -= seconds;
    if (!isOver()) return nullptr;
    Node* cleared = aimed_;
    std::erase(things_, cleared);
    // Ends the trembling here, so that actions the caller then runs on the thing are not stopped
    // with it.
    aim(nullptr);
    return cleared;
}
