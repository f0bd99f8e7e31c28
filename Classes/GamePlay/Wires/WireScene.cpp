/*
 * Joins broken lines by a drag from one loose end to the other. Each end has its own touch
 * listener: a touch near it picks the opposite end as target, moves test the finger against that
 * target, and a hit swaps the two halves for the whole line. Meanwhile a repeating timer drops
 * notes at `fingerPoint_`, which is set for the length of a drag. Derived scenes hook into the
 * start, the end and the join.
 */
#include "GamePlay/Wires/WireScene.h"

#include "Common/Layers/CommonUILayer.h"
#include "Common/Layers/Effects.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr float kPickReach = 50;
constexpr float kJoinReach = 25;
constexpr float kFadeSeconds = 0.3f;
constexpr float kNoteInterval = 0.1f;
constexpr int kNotePictureCount = 2;

// The touch is brought into the parent's space, where the end's position is given. The reach grows
// with the screen: at a `sizeScale` of 2, a reach of 25 becomes 50.
bool isWithin(float reach, const Node* end, const Touch& touch) {
    return end->parent()->toLocal(touch.location).distanceTo(end->position()) < reach * sizeScale;
}

}  // namespace

// `lineCount_` bounds the search in `firstBrokenLine`, so it must match the brokenLine and line
// nodes of the layout.
void WireScene::setUpWires(int lineCount) {
    lineCount_ = lineCount;
    fitBackground("bg");
    for (int line = 1; line <= lineCount; ++line) {
        for (int end : {1, 2}) arm(line, end);
    }
    wireTopBar(BackSound::Touch);
    auto* bar = find<CommonUILayer>("CommonUILayer");
    bar->getMiniGameButton()->setVisible(false);
    bar->getMoreButton()->setVisible(false);
    bar->playAnimation("showWithoutAnimation");
    startIdleGuide();
    schedule("playParticlesUpdate", kNoteInterval, [this] { playParticlesUpdate(); });
}

Node* WireScene::looseEnd(int line, int end) {
    return find(format("brokenLine%d_%d", line, end));
}

// The listener catches the line by value, since it outlives this call. A cancelled touch ends like
// a lifted one, so the shake and the notes stop then too.
void WireScene::arm(int line, int end) {
    Node* own = looseEnd(line, end);
    const auto moved = [this, line](const Touch& touch) {
        fingerPoint_ = touch.location;
        if (targetEnd_ && isWithin(kJoinReach, targetEnd_, touch)) linkTheLine(line);
    };
    const auto ended = [this, line](const Touch&) {
        dragEnded(line);
        rest();
        audio::playEffect("sound/sub_button.mp3");
    };
    own->addTouchListener({.began = [this, line, end](const Touch& touch) { return pickEnd(line, end, touch); },
                           .moved = moved,
                           .ended = ended,
                           .cancelled = ended,
                           .swallows = true});
}

bool WireScene::pickEnd(int line, int end, const Touch& touch) {
    audio::playEffect("sound/touch.mp3");
    // A refused touch leaves the target, the guide and the notes as they were.
    if (!isWithin(kPickReach, looseEnd(line, end), touch)) return false;
    setLinkNode(line, end);
    dragBegan(line);
    idleGuide_.interrupt();
    fingerPoint_ = touch.location;
    Random::seed(Clock::now() * 1000);
    notePicture_ = Random::below(kNotePictureCount) + 1;
    return true;
}

/// The end that the drag must reach: the other end of the same line.
void WireScene::setLinkNode(int line, int end) {
    // Swaps the ends: 1 % 2 + 1 is 2, and 2 % 2 + 1 is 1.
    targetEnd_ = looseEnd(line, end % 2 + 1);
}

// Marks the line first, so that `lineJoined` at the end already finds it joined and can tell
// whether it was the last.
void WireScene::linkTheLine(int line) {
    joined_.insert(line);
    for (Node* end : {looseEnd(line, 1), looseEnd(line, 2)}) {
        // An endless shake may be running on the first end; it goes before the fade starts, as
        // stopping later would stop the fade as well.
        end->stopAllActions();
        end->run(act::fadeOut(kFadeSeconds));
        end->removeListeners();
    }
    Node* whole = find(format("line%d", line));
    whole->setVisible(true);
    // Starts from nothing, so the whole line appears while its halves fade.
    whole->setOpacity(0);
    whole->run(act::fadeIn(kFadeSeconds));
    rest();
    audio::playEffect("sound/ok.mp3");
    lineJoined();
}

// Clears the finger's point, which silences the note timer, and arms the idle guide again. Both a
// release and a join come here.
void WireScene::rest() {
    idleGuide_.armFor(1);
    fingerPoint_.reset();
}

void WireScene::playParticlesUpdate() {
    // The timer runs on between drags; an empty point means there is no trail to draw.
    if (!fingerPoint_) return;
    if (Particles* notes = kb::burstParticles(this, "Particles/DragEffect.plist", toLocal(*fingerPoint_))) {
        notes->setTexture(Texture::load(format("Images/particlesTextures/sdzl_music_%d.png", notePicture_)));
    }
}

std::optional<int> WireScene::firstBrokenLine() const {
    for (int line = 1; line <= lineCount_; ++line) {
        if (!isJoined(line)) return line;
    }
    return std::nullopt;
}

void WireScene::showMoveGuide() {
    if (const auto line = firstBrokenLine())
        showDragGuide(looseEnd(*line, 1), looseEnd(*line, 2), format("linkGuide%d", *line));
}
