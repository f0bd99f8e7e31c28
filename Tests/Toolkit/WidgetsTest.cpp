/*
 * Checks four toolkit widgets by what they show: a label that builds numbers from pictures, a
 * sticker, a grid list and a touchable button. The label, list and button are added to the
 * fixture's scene, which is set up again for each test, and are then driven by frames or touches.
 * The sticker is examined on its own, without a parent.
 */
#include "Tests/Driver/EngineTest.h"
#include "Toolkit/Widgets/KBImageLabelSprite.h"
#include "Toolkit/Widgets/KBTouchableButton.h"
#include "Toolkit/Widgets/ListScrollView.h"
#include "Toolkit/Widgets/Sticker.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre;

namespace {

class ToolkitWidgetTest : public EngineTest {
protected:
    KBImageLabelSpriteFormated* addDigits() {
        auto* label = scene.addChild(KBImageLabelSpriteFormated::create({}, {}, 0, 0));
        label->mapDigits("ul_lv-shuzi");
        return label;
    }
    static std::vector<float> placesOf(const Node& label) {
        std::vector<float> places;
        for (const auto& picture : label.children()) places.push_back(picture->position().x);
        return places;
    }

    Scene& scene = sceneWithBackdrop();
};

TEST_F(ToolkitWidgetTest, DigitsAreSpacedUntilAOneCharacterTextClearsTheSpacing) {
    auto* label = addDigits();
    // The three characters give only two pictures. They stand 30 apart: the 20 seen below without
    // spacing, plus the 10 passed here.
    label->setTextWithSpace("1x2", 10, {}, KBImageLabelSpriteTextAlignment::Center);
    EXPECT_THAT(placesOf(*label), ElementsAre(-30, 0));
    label->setText("7");
    label->setText("12");
    EXPECT_THAT(placesOf(*label), ElementsAre(-20, 0));
}

TEST_F(ToolkitWidgetTest, ACountPassesItsMiddleAndYieldsToAnInstantChange) {
    auto* label = addDigits();
    // The qualified call takes the base class's text, so a count under way shows its value of the
    // moment.
    const auto shown = [&] { return label->KBImageLabelSprite::getText(); };
    label->setText("10");
    label->setText("20", 1);
    step(31);
    EXPECT_EQ(shown(), "15");
    // Asking again for the same target must not stretch the count: half a second later it has
    // arrived, though five seconds were given.
    label->setText("20", 5);
    wait(0.5f);
    EXPECT_EQ(shown(), "20");
    label->setText("90", 1);
    label->setText("3");
    // Outlasts the one-second count to 90, which would overwrite the "3" if it were still running.
    wait(2);
    EXPECT_EQ(shown(), "3");
}

TEST_F(ToolkitWidgetTest, AStickerStylesItsLabelAndReplacesIt) {
    const auto sticker = kb::Sticker::create(Label::create("Pencil", "Default", 22), 3, kBlack, {4, -4}, kBlack);
    sticker->setSprite(Label::create("Stamp", "Default", 22));
    EXPECT_EQ(sticker->childCount(), 1);
    EXPECT_EQ(sticker->getSprite()->outlineWidth(), 3);
    EXPECT_LT(sticker->getSprite()->worldPosition().distanceTo({-2, 2}), 0.01f);
}

struct SevenCells : kb::ListScrollViewInterface {
    int numberOfCells(kb::ListScrollView*) override { return 7; }
    int numberOfColumns(kb::ListScrollView*) override { return 3; }
    Margins listMargins(kb::ListScrollView*) override { return {10, 20}; }
    Size cellSize(kb::ListScrollView*) override { return {100, 60}; }
    Ref<Node> cellAtIndex(kb::ListScrollView*, int index) override {
        return index == 1 ? nullptr : Sprite::create("Kit/button_ok.png");
    }
};

TEST_F(ToolkitWidgetTest, AShortGridStartsAtTheTop) {
    SevenCells source;
    scene.addChild(kb::ListScrollView::showListScrollView(&source, {320, 400}));
    const auto& cells = find<kb::ListScrollView>()->children();
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells.front()->worldPosition().y, 366);
    // Cell 1 is null and leaves six children, but keeps its slot: cell 6 still opens the third
    // row, two rows of 60 below the first cell.
    EXPECT_EQ(cells.back()->worldPosition(), cells.front()->worldPosition() - Vec2(0, 120));
}

TEST_F(ToolkitWidgetTest, ATouchableButtonFollowsAndReportsReleaseBeforeCancel) {
    using enum kb::KBTouchableButton::Event;
    auto* button = scene.addChild(kb::KBTouchableButton::create("Kit/button_ok.png"));
    button->setPosition(100, 100);
    std::vector<kb::KBTouchableButton::Event> events;
    button->addTouchEventListener([&](auto*, auto event) { events.push_back(event); });
    carry(button, {200, 100}, 100);
    director().input().touchCancelled();
    EXPECT_THAT(events, ElementsAre(Down, Move, Release, Cancel));
    EXPECT_EQ(button->position(), Vec2(200, 100));
}

}  // namespace
