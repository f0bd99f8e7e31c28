/*
 * Takes the points through two rounds, red and then green, with one counter that is refilled
 * between them. A hit strikes a point off at once, so it cannot be counted twice.
 */
#include "Hospital/Scars/RedPointsScarNode.h"

using namespace engine;

KB_REGISTER_READER(RedPointsScarNode);

namespace {

constexpr float kSalveSeconds = 0.5f;
constexpr float kRubSeconds = 1;

}  // namespace

void RedPointsScarNode::initOnTransitionEnd() {
    redPoints_ = Spots(this, totalCount_);
    greenPoints_ = Spots(this, totalCount_, totalCount_ + 1);
    remaining_ = totalCount_;
}

void RedPointsScarNode::fadePointsInRect(Vec2 point) {
    if (state_ == kRed) {
        if (const Node* red = redPoints_.takeAt(point)) salve(*red);
    } else if (state_ == kGreen) {
        if (Node* green = greenPoints_.takeAt(point)) rubAway(*green);
    }
}

void RedPointsScarNode::salve(const Node& red) {
    // The red point counts before its green one has faded in, so the delegate may hear of the last
    // one half a second early. Of 2 points, red 1 belongs to green 3.
    countDown(kGreen);
    Node* green = childByTag(red.tag() + totalCount_);
    green->setOpacity(0);
    green->run(act::fadeIn(kSalveSeconds));
    audio::playEffect("sound/ointment.mp3");
}

void RedPointsScarNode::rubAway(Node& green) {
    // Stops a fade-in that may still run from `salve`. Here the count waits for the fade-out, so
    // kDone means that the last point is out of sight.
    green.stopAllActions();
    green.run(act::sequence(act::fadeOut(kRubSeconds), act::call([this] { countDown(kDone); })));
    childByTag(green.tag() - totalCount_)->run(act::fadeOut(kRubSeconds));
}

void RedPointsScarNode::countDown(RedPointsScarState following) {
    if (--remaining_ > 0) return;
    state_ = following;
    remaining_ = totalCount_;
    reportFinish();
}

std::string RedPointsScarNode::getGuideNodeName() const {
    const Node* point = state_ == kRed ? redPoints_.next() : greenPoints_.next();
    return point ? point->name() : "";
}
