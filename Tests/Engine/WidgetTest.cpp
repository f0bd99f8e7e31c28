/*
 * Puts widgets into an empty scene, works them with the driver's finger, and checks clicks, touch
 * phases and scroll positions. The button helper counts clicks and records phases in the fixture,
 * where tests clear them between parts. Coordinates start at the lower left, so a scroll view that
 * shows the top of its content has a negative inner y: view height less content height. Where a
 * glide would blur the result, a test rests the finger with a wait before release.
 */
#include "Engine/Widgets/ListView.h"
#include "Engine/Widgets/TableView.h"
#include "Tests/Driver/EngineTest.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre;

namespace {

Ref<Node> box(Size size) {
    auto node = Node::create();
    node->setContentSize(size);
    return node;
}

class WidgetTest : public EngineTest {
protected:
    /// A 40 x 40 button that counts its clicks and records its phases.
    Button* addButton(Node& parent, Vec2 position) {
        auto* button = parent.addChild(Button::create());
        button->setContentSize({40, 40});
        button->setPosition(position);
        button->setOnClick([this] { ++clicks; });
        button->setOnTouch([this](Widget*, TouchPhase phase) { phases.push_back(phase); });
        return button;
    }

    Scene& scene = emptyScene();
    int clicks = 0;
    std::vector<TouchPhase> phases;
};

TEST_F(WidgetTest, TakesATouchOnlyWhenItAndItsAncestorsAllow) {
    struct Case {
        const char* name;
        std::function<void(Panel&, Button&)> change;
        int clicks;
    };
    // The button stands at (100, 100), outside its 50 x 50 parent, and can still be clicked until
    // the parent clips. Scale -1 leaves an area to hit, scale 0 does not.
    const Case cases[] = {
        {"plain", [](auto&, auto&) {}, 1},
        {"transparent", [](auto&, auto& button) { button.setOpacity(0); }, 1},
        {"mirrored", [](auto&, auto& button) { button.setScale(-1); }, 1},
        {"dim", [](auto&, auto& button) { button.setBright(false); }, 1},
        {"scale 0", [](auto&, auto& button) { button.setScale(0); }, 0},
        {"disabled", [](auto&, auto& button) { button.setEnabled(false); }, 0},
        {"touch off", [](auto&, auto& button) { button.setTouchEnabled(false); }, 0},
        {"parent hidden", [](auto& panel, auto&) { panel.setVisible(false); }, 0},
        {"parent disabled", [](auto& panel, auto&) { panel.setEnabled(false); }, 0},
        {"clipped", [](auto& panel, auto&) { panel.setClips(true); }, 0},
    };
    for (const Case& row : cases) {
        scene.removeAllChildren();
        clicks = 0;
        auto* panel = scene.addChild(Panel::create({50, 50}));
        row.change(*panel, *addButton(*panel, {100, 100}));
        tap(anyNodeAt({100, 100}));
        EXPECT_EQ(clicks, row.clicks) << row.name;
    }
}

TEST_F(WidgetTest, KeepsItsTouchOutsideAndWhenHiddenOrDisabledButClicksOnlyInside) {
    auto* button = addButton(scene, {100, 100});
    press(button);
    button->setVisible(false);
    // The button ends at x = 120, so 200 is outside. The speed of 100 covers the way in one move.
    moveTo({200, 100}, 100);
    EXPECT_FALSE(button->isPressed());
    release();
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled));
    EXPECT_EQ(clicks, 0);

    phases.clear();
    button->setVisible(true);
    press(button);
    // Disabling does not take the touch away: it still moves and ends, and since 106 is inside it
    // ends rather than cancels.
    button->setEnabled(false);
    moveTo({106, 100});
    release();
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

TEST_F(WidgetTest, SwallowsUnlessToldNotTo) {
    addButton(scene, {100, 100});
    auto* cover = scene.addChild(Panel::create(windowSize()));
    cover->setTouchEnabled(true);
    tap(pointOn(cover, {100, 100}));
    EXPECT_EQ(clicks, 0);
    cover->setSwallowsTouches(false);
    tap(pointOn(cover, {100, 100}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, IsNotLeftPressedByAPauseAndMayRemoveItselfInItsClick) {
    auto* button = addButton(scene, {100, 100});
    press(button);
    button->pauseListeners();
    release();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, 0);

    button->resumeListeners();
    button->setOnClick([](Widget* sender) { sender->removeFromParent(); });
    tap(button);
    EXPECT_EQ(scene.childCount(), 0);
}

TEST_F(WidgetTest, ButtonShowsThePictureOfItsState) {
    auto* button = scene.addChild(Button::create("Kit/button_back.png", "Kit/button_next.png"));
    button->setPosition(100, 100);
    press(button);
    EXPECT_EQ(button->face()->file(), "Kit/button_next.png");
    release();
    button->setEnabled(false);
    EXPECT_EQ(button->face()->file(), "Kit/button_back.png");
    EXPECT_TRUE(button->face()->isGray());
    // Clears the gray without enabling the button: the two are kept apart, and the last call
    // decides the look.
    button->setBright(true);
    EXPECT_FALSE(button->face()->isGray());
}

TEST_F(WidgetTest, CloneIsDeepAndKeepsTheHandlers) {
    const auto row = Panel::create({200, 60});
    addButton(*row, {30, 30})->addChild(Label::create("one", "Default", 14))->setName("title");
    auto* copy = scene.addChild(row->clone());
    auto& title = node<Label>("title");
    EXPECT_EQ(title.text(), "one");
    EXPECT_NE(&title, row->findByName("title"));
    EXPECT_EQ(copy->contentSize(), Size(200, 60));
    // The click of the copy lands in the same counter because its handler still points at this
    // fixture.
    tap(copy->children().front());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ScrollViewPassesATapAndTakesOverADrag) {
    auto* view = scene.addChild(ScrollView::create({200, 200}));
    view->setInnerSize({200, 600});
    // 200 - 600 = -400 shows the top. A button at 450 inside then appears at 50 in the window.
    EXPECT_EQ(view->innerPosition(), Vec2(0, -400));
    auto* button = addButton(*view, {100, 450});

    // Five points are too few for a drag, so the button keeps the touch and clicks.
    swipe(button, {0, 5});
    EXPECT_EQ(clicks, 1);
    phases.clear();
    press(anyChildOf(pointOn(view, {100, 50})));
    // Moves 30 across and 96 up. The view ignores the first and goes to -400 + 96 = -304, and the
    // button under the finger hears a cancel.
    moveTo({130, 146}, 2 * kFingerSpeed);
    wait(0.2f);
    release();
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->innerPosition().x, 0);
    EXPECT_NEAR(view->innerPosition().y, -304, 0.01);
}

TEST_F(WidgetTest, ScrollViewGlidesOnAndSpringsBack) {
    auto* view = scene.addChild(ScrollView::create({200, 200}));
    view->setInnerSize({200, 1000});
    view->setBounces(true);
    press(pointOn(view, {100, 150}));
    moveTo({100, 50});
    // The rest position at the top is 200 - 1000 = -800; bouncing lets the finger pull beyond it.
    EXPECT_LT(view->innerPosition().y, -810);
    release();
    wait(1);
    EXPECT_EQ(view->innerPosition().y, -800);
    swipe(pointOn(view, {100, 50}), {0, 64});
    wait(1);
    EXPECT_GT(view->innerPosition().y, -800 + 2 * 64);
}

TEST_F(WidgetTest, ContentPutOutOfBoundsStaysUntilScrolledInAndTheHandlerHearsTheGlide) {
    auto* view = scene.addChild(ScrollView::create({200, 80}, ScrollDirection::Horizontal));
    view->setInnerSize({400, 80});
    // The range is 200 - 400 = -200 to 0, so 400 lies far outside. Setting a position does not
    // correct it; scrolling does.
    view->setInnerPosition({400, 0});
    wait(1);
    EXPECT_EQ(view->innerPosition().x, 400);
    int scrolls = 0;
    view->setOnScroll([&] { ++scrolls; });
    view->scrollToLeft(1);
    tap(pointOn(view, {100, 40}));
    wait(1);
    EXPECT_EQ(view->innerPosition(), Vec2());
    EXPECT_GT(scrolls, 30);
}

TEST_F(WidgetTest, ListStacksFromTheTop) {
    auto* list = scene.addChild(ListView::create({100, 100}));
    list->setItemGap(10);
    for (int row = 0; row < 3; ++row) list->addItem(box({80, 50}));
    list->setContentSize({100, 120});
    // Three rows of 50 and two gaps of 10. In a list now 120 high the first row starts at 120 - 50
    // = 70 and the second at 70 - 10 - 50 = 10.
    EXPECT_EQ(list->innerSize().height, 170);
    EXPECT_EQ(list->children()[0]->worldBoundingBox(), Rect(10, 70, 80, 50));
    EXPECT_EQ(list->children()[1]->worldBoundingBox(), Rect(10, 10, 80, 50));
}

TEST_F(WidgetTest, PagesTurnOneAtATimeAndComeToRest) {
    scene.addChild(ColorLayer::create(kWhite), -1);  // Something to see where a page is put down.
    auto* pages = scene.addChild(PageView::create({300, 200}));
    for (int page = 0; page < 3; ++page) pages->addItem(Panel::create({300, 200}));
    const auto restsAt = [&] {
        wait(1);
        return pages->innerPosition().x;
    };
    swipe(pointOn(pages, {280, 100}), {-250, 0});
    EXPECT_EQ(restsAt(), -300);
    // A slow pull of 20 out of 300 is not enough to turn, so the page goes back.
    drag(pointOn(pages, {200, 100}), {180, 100}, 1);
    EXPECT_EQ(restsAt(), -300);
    pages->scrollToPage(7);
    EXPECT_EQ(restsAt(), -600);
    EXPECT_EQ(pages->currentPage(), 2);
}

struct HundredRows : TableViewDataSource, TableViewDelegate {
    int numberOfCellsInTableView(TableView*) override { return 100; }
    Size cellSizeForTable(TableView*) override { return {200, 50}; }
    Ref<TableViewCell> tableCellAtIndex(TableView* table, int) override {
        // An idle cell is used again before a new one is made; that keeps the child count low for
        // a hundred rows.
        const auto spare = table->dequeueCell();
        return spare ? spare : TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->index()); }

    std::vector<int> touched;
};

TEST_F(WidgetTest, TableReusesCellsAndReportsTapsButNotDrags) {
    HundredRows rows;
    auto* table = scene.addChild(TableView::create(&rows, {200, 200}));
    table->setDelegate(&rows);
    tap(pointOn(table, {100, 130}));
    // The tap at 130 was 70 below the top of the view, in row 1 of rows 50 high. Four pulls of 150
    // move 600, or 12 rows, so the same point is then row 13.
    for (int pull = 0; pull < 4; ++pull) {
        press(pointOn(table, {100, 25}));
        moveTo({100, 175});
        wait(0.2f);
        release();
    }
    tap(pointOn(table, {100, 130}));
    EXPECT_THAT(rows.touched, ElementsAre(1, 13));
    EXPECT_LE(table->childCount(), 6);
}

TEST_F(WidgetTest, MenuActivatesItsFirstLiveItemAfterUnselectingIt) {
    std::vector<int> chosen;
    auto* view = scene.addChild(ScrollView::create({200, 200}, ScrollDirection::Horizontal));
    auto* menu = view->addChild(Menu::create());
    for (int tag : {1, 2, 3, 4}) {
        // Logs 0 instead of the tag if the item is still selected when it activates, so the 3
        // proves both.
        const auto choose = [&](MenuItem* item) { chosen.push_back(item->isSelected() ? 0 : item->tag()); };
        menu->addChild(MenuItem::create(box({60, 60}), box({60, 60}), choose), 0, tag)->setPosition(100, 100);
    }
    menu->childByTag(1)->setVisible(false);
    menu->childByTag<MenuItem>(2)->setEnabled(false);

    press(anyChildOf(pointOn(menu, {100, 100})));
    EXPECT_TRUE(menu->childByTag<MenuItem>(3)->selectedImage()->isVisible());
    release();
    swipe(anyChildOf(pointOn(menu, {100, 100})), {20, 0});
    EXPECT_THAT(chosen, ElementsAre(3));
    EXPECT_FALSE(menu->childByTag<MenuItem>(3)->isSelected());
}

TEST_F(WidgetTest, ControlButtonFallsBackToItsNormalBackground) {
    const auto normal = box({40, 40});
    const auto selected = box({10, 10});
    auto* button = scene.addChild(ControlButton::create(normal));
    button->setBackground(ControlState::Selected, selected);
    button->setPosition(100, 100);
    button->setOnTouchDown([&](Widget*) { ++clicks; });
    press(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->state(), ControlState::Highlighted);
    // No background was given for the highlighted state, so the normal one stays in view.
    EXPECT_TRUE(normal->isVisible());
    button->setSelected(true);
    release();
    EXPECT_FALSE(normal->isVisible());
    // The 10 x 10 node is stretched to the button's 40 x 40 around (100, 100).
    EXPECT_EQ(selected->worldBoundingBox(), Rect(80, 80, 40, 40));
    button->setBackground(ControlState::Selected, nullptr);
    EXPECT_EQ(selected->parent(), nullptr);
    EXPECT_TRUE(normal->isVisible());
}

TEST_F(WidgetTest, SliderFollowsTheFingerWithinItsRange) {
    auto* slider = scene.addChild(Slider::create(box({200, 30}), Sprite::create()));
    slider->setPosition(150, 100);
    float heard = -1;
    slider->setOnValueChanged([&](float value) { heard = value; });
    press(pointOn(slider, {100, 100}));
    // The track runs from 150 - 100 = 50 to 250, so x = 100 gives (100 - 50) / 200 = 0.25. At 310
    // the value stops at 1 and the thumb at 250, and the finger's height does not matter.
    EXPECT_FLOAT_EQ(heard, 0.25f);
    moveTo({310, 200});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(slider->thumb()->worldPosition(), Vec2(250, 100));
}

}  // namespace
