/*
 * Feeds touches and tilts to small scenes and checks what the dragging, pouring, shaking and
 * swiping tools report and where they leave their sprites. The fixtures mostly act as the tools'
 * delegates: a tool calls back into the fixture, which counts or collects, and the test compares
 * the result with exact values. Many checks depend on timing, so the waits and steps between the
 * inputs are part of what is tested.
 */
#include "Tests/Driver/EngineTest.h"
#include "Toolkit/Tools/DragToRectTool.h"
#include "Toolkit/Tools/KBActionHelper.h"
#include "Toolkit/Tools/KBDragToRectToolHelper.h"
#include "Toolkit/Tools/KBPourOutAccelerateSprite.h"
#include "Toolkit/Tools/KBShakeAccelerateSprite.h"
#include "Toolkit/Tools/KBTouchDirectionTool.h"
#include "Toolkit/Tools/KBTouchableSprite.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre;

namespace {

constexpr Vec2 kHome(60, 60);
constexpr const char* kPicture = "Kit/button_ok.png";

Sprite* addSprite(Node& parent, Vec2 position) {
    auto* sprite = parent.addChild(Sprite::create(kPicture));
    sprite->setPosition(position);
    return sprite;
}

class DragToolTest : public EngineTest, public DragToRectToolDelegate {
protected:
    void pickTool(int) override { ++picks; }
    void toolMatch(int no) override { matches.push_back(no); }
    void resetTool(int, float duration) override { resets.push_back(duration); }
    bool isHome() const { return sprite->position().distanceTo(kHome) < 0.01f; }

    // Members are initialized in the order of their declaration, and the tool is attached to this
    // sprite, so the sprite has to come first.
    Sprite* sprite = addSprite(sceneWithBackdrop(), kHome);
    // The tool reports itself by the number 7. Its rectangle spans 200 to 260 across and 300 to
    // 360 up.
    DragToRectTool* tool = DragToRectTool::attach(sprite, this, 7, {200, 300, 60, 60});
    int picks = 0;
    std::vector<int> matches;
    std::vector<float> resets;
};

TEST_F(DragToolTest, MatchesOnEveryMoveWithItsAnchorInTheRectangle) {
    // Held 20 to the right of its anchor, the sprite keeps that distance: a finger at 215 puts the
    // anchor at 195, short of the rectangle, and at 225 and 235 it is at 205 and 215, which gives
    // the two matches.
    press(pointOn(sprite, kHome + Vec2(20, 0)));
    moveTo({215, 330});
    EXPECT_TRUE(matches.empty()) << "the finger and the picture's edge are inside, but the anchor is not";
    moveTo({235, 330}, 10);
    EXPECT_THAT(matches, ElementsAre(7, 7));
    tool->setBAutoMatch(false);
    moveTo({245, 330});
    EXPECT_EQ(matches.size(), 2u);
}

TEST_F(DragToolTest, IsHomeInThreeTenthsAndCannotBePickedMeanwhile) {
    drag(sprite, {100, 200});
    EXPECT_THAT(resets, ElementsAre(0.3f));
    tap(anyNodeAt(sprite->position()));  // On its way home.
    // This one pick is the drag's own; the tap on the gliding sprite adds none.
    EXPECT_EQ(picks, 1);
    // Pins the arrival to a single frame: after these steps the sprite is still short of its home,
    // and one more brings it there.
    step(14);
    EXPECT_FALSE(isHome());
    step();
    EXPECT_TRUE(isHome());
    tap(pointOn(sprite, kHome));
    EXPECT_EQ(picks, 2);
}

TEST_F(DragToolTest, ALockEndsTheDragAndLeavesTheNodeLying) {
    carry(sprite, {100, 200});
    const Vec2 lockedAt = sprite->position();
    tool->bLocked = true;
    // This point lies inside the rectangle and would match if the lock did not hold; the same
    // point matches after the unlock below.
    moveTo({230, 330});
    release();
    wait(1);  // Longer than a glide home.
    EXPECT_EQ(sprite->position(), lockedAt);
    EXPECT_TRUE(matches.empty() && resets.empty());
    tool->unlock();
    drag(sprite, {230, 330});
    EXPECT_FALSE(matches.empty());
}

TEST_F(DragToolTest, ATouchThatItRefusesStillClearsItsReleasedFlagUnlessItIsLockedOrOff) {
    constexpr Vec2 kBeside(200, 200);
    // The tap misses the sprite, so nothing is picked up, yet the flag is cleared, and no release
    // follows to set it again.
    tap(anyNodeAt(kBeside));
    EXPECT_FALSE(tool->bReleased) << "its touch began, and the widget refused it";
    EXPECT_FALSE(tool->isHeld());
    EXPECT_EQ(picks, 0);

    tool->unlock();
    tool->bLocked = true;
    // A locked tool ignores the touch altogether, so the flag stays set; the same holds below for
    // one that is switched off.
    tap(anyNodeAt(kBeside));
    EXPECT_TRUE(tool->bReleased);
    tool->bLocked = false;
    tool->setBEnable(false);
    tap(anyNodeAt(kBeside));
    EXPECT_TRUE(tool->bReleased);

    tool->setBEnable(true);
    carry(sprite, {100, 200});
    EXPECT_TRUE(tool->isHeld());
    release();
    EXPECT_TRUE(tool->bReleased);
    EXPECT_FALSE(tool->isHeld());
    EXPECT_EQ(picks, 1);
}

TEST_F(DragToolTest, ACancelledTouchGivesNoGlide) {
    carry(sprite, {100, 200});
    // A cancel is no release: resetTool is not called and the sprite stays where the drag left it.
    director().input().touchCancelled();
    wait(1);  // Longer than a glide home.
    EXPECT_FALSE(isHome());
    EXPECT_TRUE(resets.empty());
}

TEST_F(DragToolTest, ASecondReturnKeepsTheFirstFlagAndScale) {
    const auto ways = {&DragToRectTool::backToOrigin, &DragToRectTool::scaleBackToOrigin};
    // Differs from 1, so that a return which forgets the sprite's own scale is noticed.
    sprite->setScale(0.5f);
    for (const bool enabled : {true, false}) {
        for (const auto first : ways) {
            for (const auto second : ways) {
                tool->setBEnable(enabled);
                sprite->setPosition(200, 200);
                std::invoke(first, tool);
                wait(0.1f);
                // The tool is off during a return. A second return that saved the flag now would
                // store false, and the tool would stay off for good after it.
                std::invoke(second, tool);
                // This is 0.35 seconds after the first return, whose 0.3 seconds would be over;
                // the second, begun at 0.1, is still running and ends before 0.45.
                wait(0.25f);
                EXPECT_FALSE(tool->getBEnable());
                wait(0.1f);
                EXPECT_EQ(tool->getBEnable(), enabled);
                EXPECT_FLOAT_EQ(sprite->scale(), 0.5f);
                EXPECT_TRUE(isHome());
            }
        }
    }
}

class ToolIconTest : public EngineTest, public DragToRectToolDelegateHelper {
protected:
    // The members are complete before this body runs, so the icon already exists.
    ToolIconTest() { icon->setDelegate(this); }
    void toolMatch(int, Node* target) override { matched.push_back(target); }

    Scene& scene = emptyScene();
    Sprite* first = addSprite(scene, {200, 300});
    Sprite* second = addSprite(scene, {210, 300});
    Ref<KBDragToRectToolHelper> icon = KBDragToRectToolHelper::createWithBaseNode(addSprite(scene, kHome));
    std::vector<Node*> matched;
};

TEST_F(ToolIconTest, MatchesWhatItsBoxOverlapsAndSkipsNullTargets) {
    icon->setEndRect({100, 40, 50, 50});
    press(pointOn(icon->getBaseNode(), kHome));
    // The icon's centre is at 80 and the rectangle begins at 100, so only the icon's box can reach
    // it. A match with the rectangle has no node, which is the null reported first.
    moveTo({80, 60}, 100);
    // The two sprites lie 10 apart and are both overlapped at once; they are reported in the order
    // of this list, not by position, and its null is passed over.
    icon->setEndRectNode({second, nullptr, first});
    moveTo({205, 260}, 1000);
    EXPECT_THAT(matched, ElementsAre(nullptr, second, first));
}

TEST_F(ToolIconTest, GivesANodeOneAnimatedArrow) {
    // The same sprite is named twice, with a null between, and must still get only one arrow.
    icon->setBArrow({first, nullptr, first});
    ASSERT_EQ(first->childCount(), 1);
    wait(0.3f);
    EXPECT_EQ(first->childByTag<Sprite>(90)->file(), "Images/ui/ui_jt_3.png");
    EXPECT_EQ(first->childByTag(90)->scaleX(), -1);
    // Hiding keeps the arrow as a child, so it can still be found by its tag.
    icon->setBShowArrow(false);
    EXPECT_FALSE(first->childByTag(90)->isVisible());
}

TEST_F(ToolIconTest, AnimationsRepeatAsAsked) {
    int cycles = 0;
    auto* helper = kb::KBActionHelper::getInstance();
    helper->playSpriteAnimationAction(
        first, 0.2f, "Images/ui/ui_jt_", 4, 1, [&] { ++cycles; }, 3);
    // The beat's factor multiplies the sprite's own scale: 2 times 1.1 gives the 2.2 expected
    // below.
    second->setScale(2);
    helper->playHeartBeatAction(second, 1.1f, 1, 0.3f, kb::KBActionHelper::kForever);
    // Three rounds of 0.2 seconds take 0.6; a fourth would have ended by 0.8, so a count of 3
    // shows that the animation stopped.
    wait(0.9f);
    EXPECT_EQ(cycles, 3);
    EXPECT_NEAR(second->scale(), 2.2f, 0.01f);
}

class GestureTest : public EngineTest,
                    public KBPourOutAccelerateSpriteDelegate,
                    public KBShakeAccelerateSpriteDelegate {
protected:
    void onPourRotationChanged(float) override {}
    void onPourOutFinished(KBPourOutAccelerateSprite*) override { ++reports; }
    void onSpriteShaken(KBShakeAccelerateSprite*) override { ++reports; }

    template <class T>
    T* add() {
        // The tests send tilts right after adding a sprite, so the input has to accept them by
        // then.
        director().input().setTiltEnabled(true);
        T* sprite = scene.addChild(T::spriteWithFileName(kPicture));
        sprite->setPosition(160, 300);
        return sprite;
    }

    Scene& scene = emptyScene();
    int reports = 0;
};

TEST_F(GestureTest, ASwipeHasADirectionUnlessItIsTooShort) {
    // Dots per millimetre, converted from the frame's pixels to the window's units: 254 dots per
    // inch and a window of 320 on a frame of 640 give 10 times 0.5, or 5 units.
    const float millimetre = platform::dotsPerInch() / 25.4f * windowSize().width / director().frameSize().width;
    const auto tool = KBTouchDirectionTool::createWithBaseNode(addSprite(scene, {160, 300}));
    std::vector<int> directions;
    tool->setTouchEndCallback([&](auto direction, auto*) { directions.push_back(direction); });
    // Six swipes give five directions, as 2 millimetres are too short and 3 are enough. The larger
    // part decides: (-90, 20) gives 1 and (90, -80) gives 2, while equal parts, as in (64, 64),
    // give 0.
    for (Vec2 offset : {Vec2(0, 2 * millimetre), {0, 3 * millimetre}, {-90, 20}, {90, -80}, {10, -90}, {64, 64}}) {
        swipe(pointOn(tool->getBaseNode(), {160, 300}), offset);
    }
    EXPECT_THAT(directions, ElementsAre(4, 1, 2, 8, 0));
}

TEST_F(GestureTest, PouringFinishesOnceByTiltOrByTap) {
    auto* tilted = add<KBPourOutAccelerateSprite>();
    tilted->setDelegate(this);
    tilted->setPourOutAngleRange(0, -90, 0);
    tilted->startAccelerateTipAction();
    // The range runs from 0 to -90, so a tilt to the other side must not turn the sprite.
    tilt(0.6f, 1);
    EXPECT_EQ(tilted->rotation(), 0);
    tilt(-0.6f, 2);
    EXPECT_EQ(reports, 1);

    auto* tapped = add<KBPourOutAccelerateSprite>();
    tapped->setDelegate(this);
    tapped->setPourOutAngleRange(0, -90, 0);
    tap(pointOn(tapped, {160, 300}));
    wait(2);  // The pour, and time for a second report, which must not come.
    // One report from each of the two sprites: the tilted one has not reported again, and the
    // tapped one needed no tilt.
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(tapped->rotation(), -90);
}

TEST_F(GestureTest, ShakingReportsEveryFrameUntilATap) {
    auto* sprite = add<KBShakeAccelerateSprite>();
    sprite->setDelegate(this);
    sprite->setTouchEnabled(true);
    sprite->startAccelerateTipAction();
    tilt(1.4f, 0.1f);
    tilt(-1.5f, 0.1f);
    EXPECT_EQ(reports, 6);
    // The tap adds one last report of its own, the seventh, and ends the shaking.
    tap(pointOn(sprite, {160, 300}));
    wait(1);  // Time for further reports, which must not come.
    EXPECT_EQ(reports, 7);
    EXPECT_EQ(scene.childCount(), 1);
}

TEST_F(GestureTest, ASmallTouchableSpriteIsDraggedFromAHundredUnitSquare) {
    auto* sprite = add<KBTouchableSprite>();
    // The square reaches 50 to each side of the sprite at 160, so its edge is at 210: 215 misses
    // it and 205 hits. Only the second swipe moves the sprite, from 300 to 332.
    swipe(anyNodeAt({215, 300}), {0, 64});  // Beyond its square.
    swipe(pointOn(sprite, {205, 300}), {0, 32});
    EXPECT_EQ(sprite->position(), Vec2(160, 332));
}

}  // namespace
