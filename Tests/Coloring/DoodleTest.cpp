/*
 * Plays the doodle board by pointer and judges it by pixels: strokes() reads what was drawn,
 * without the background behind it, while colorAt reads the window as the player sees it. Tests
 * that launch at DrawScene leave out the park, and the one that comes through enterParkRoom also
 * checks the stored progress. Menus are worked with openMenu and chooseAndClose, which wait for
 * them to rest or go before the next touch. A last test asks the colour catalogue directly,
 * without a scene.
 */
#include <filesystem>

#include "Coloring/Display/DisplayScenes.h"
#include "Coloring/Draw/DrawScene.h"
#include "Tests/Coloring/ColoringTest.h"
#include "Town/Map/MapScene.h"

using namespace driver;
using namespace engine;
using namespace play;
using PictorDraw::DrawScene;
using pixels::IsNear;

namespace {

constexpr Color kDarkRed(196, 0, 0);
constexpr Color kYellow(255, 233, 0);

Image strokes() {
    return find<DrawScene>()->getDrawPenCanvas()->getRenderTexture()->toImage();
}

// The sine's argument grows by 0.8 * 16 = 12.8 across the board, about two waves, each reaching
// 0.035 of the height up and down. The many small moves give the pen a curve to follow.
void drawWave(float height) {
    press(canvasAt(0.1f, height));
    for (float x = 0.1f; x < 0.9f; x += 0.025f) moveTo(onCanvas(x, height + 0.035f * std::sin((x - 0.1f) * 16)));
    release();
}

TEST_F(ColoringTest, TheParksBoardDrawsUnbrokenLinesAndEndsThePark) {
    enterParkRoom(4);
    waitFor<DrawScene>();
    const Vec2 from = onCanvas(0.1f, 0.2f), to = onCanvas(0.9f, 0.4f);
    EXPECT_EQ(colorAt(from), kBlack);
    drag(canvasAt(from), to, 40);
    const Image line = takeScreenshot();
    // Steps of 0.004 give about 250 samples along the line, so that a gap between two touches
    // shows up; one screenshot serves them all.
    for (float along = 0; along <= 1; along += 0.004f) {
        const Vec2 point = lerp(from, to, along);
        ASSERT_THAT(pixels::at(line, point.x, point.y), IsNear(kDarkRed)) << along;
    }
    tap("saveButton");
    waitFor<DoodleDisplayScene>();
    EXPECT_THAT(colorAt(lerp(from, to, 0.5f)), IsNear(kDarkRed));
    EXPECT_EQ(pixels::at(savedPicture(), 160, windowSize().height - 20), kBlack) << "no bar";

    tap("Button_restart");
    waitFor<DrawScene>();
    tap("saveButton");
    waitFor<DoodleDisplayScene>();
    EXPECT_EQ(colorAt(lerp(from, to, 0.5f)), kBlack) << "the new picture";

    tap("Button_restart");
    doodle();
    waitFor<MapScene>();
    EXPECT_EQ(progress().getCurrentMainLevel(), 4);
    EXPECT_TRUE(isInHandBook("Doodle"));
}

TEST_F(ColoringTest, TheTwoColourPenKeepsItsInnerLineWhereItCrossesItself) {
    launchGameAt(DrawScene::scene);
    openMenu("penButton");
    tap("segment2");
    const Rect slider = node("widthSlider").worldBoundingBox();
    // The drag ends 5 beyond the slider's right edge, so that the width is at its maximum wherever
    // the knob's travel stops.
    drag(pointOn("widthSlider", slider.center()), Vec2(slider.maxX() + 5, slider.center().y));
    chooseAndClose("closeButton");

    const Vec2 crossing = onCanvas(0.5f, 0.5f);
    // The path runs from left to right, then up to the top and straight down through the crossing,
    // so the later vertical stroke lies over the earlier one.
    press(canvasAt(crossing - Vec2(80, 0)));
    for (const Vec2 corner : {Vec2(80, 0), Vec2(0, 80), Vec2(0, -80)}) moveTo(crossing + corner);
    EXPECT_THAT(colorAt(crossing - Vec2(40, 0)), IsNear(kDarkRed)) << "while the finger is down";
    release();
    // At (7, 0) the vertical stroke has its yellow border, as the check at 7.5 below shows for the
    // other line, and it must not cover the red of the horizontal one.
    for (const Vec2 offset : {Vec2(0, 0), Vec2(7, 0), Vec2(0, 7)})
        EXPECT_THAT(colorAt(crossing + offset), IsNear(kDarkRed));
    EXPECT_THAT(colorAt(crossing + Vec2(-40, 7.5f)), IsNear(kYellow)) << "at its widest the pen is 20 wide";
    EXPECT_EQ(colorAt(crossing + Vec2(-40, 12)), kBlack);
}

TEST_F(ColoringTest, EveryToolDrawsAndNoMenuLetsPaintThrough) {
    launchGameAt(DrawScene::scene);
    // Needs an open menu. The drag runs across the board behind it, and the strokes must stay as
    // they were, pixel by pixel.
    const auto expectNoPaintThrough = [](const std::string& name) {
        screenshot(name);
        const Image before = strokes();
        drag(anyNodeAt({5, 100}), Vec2(160, 200));
        EXPECT_TRUE(std::ranges::equal(strokes().pixels(), before.pixels())) << name;
    };
    for (int pen = 0; pen < PictorDraw::kPenTypeCount; ++pen) {
        openMenu("penButton");
        if (pen > 0) tap(format("segment%d", pen));
        expectNoPaintThrough(format("board-pens-%d", pen));
        chooseAndClose(pen == PictorDraw::kRandomColorPen ? "cell0" : format("cell%d", 10 + pen * 3));
        // Waves lie 0.12 apart and swing 0.035 each way, so each falls on empty board and the drop
        // in transparent pixels is that pen's own.
        const float height = 0.9f - pen * 0.12f;
        const int untouched = pixels::count(strokes(), kTransparent);
        drawWave(height);
        EXPECT_LT(pixels::count(strokes(), kTransparent), untouched - 2000) << pen;
    }
    openMenu("stampButton");
    expectNoPaintThrough("board-stamps");
    chooseAndClose("cell20");
    drag(canvasAt(0.3f, 0.25f), onCanvas(0.7f, 0.25f));
    EXPECT_NE(colorAt(onCanvas(0.3f, 0.25f)), kBlack);
    EXPECT_EQ(colorAt(onCanvas(0.6f, 0.25f)), kBlack);
    screenshot("board");

    const Image drawing = strokes();
    openMenu("backgroundButton");
    expectNoPaintThrough("board-tints");
    chooseAndClose("cell21");
    EXPECT_TRUE(std::ranges::equal(strokes().pixels(), drawing.pixels()));
    tap("eraserButton");
    drag(canvasAt(0.1f, 0.25f), onCanvas(0.5f, 0.25f));
    // The eraser uncovers the tint behind the stamp rather than painting black.
    EXPECT_THAT(colorAt(onCanvas(0.3f, 0.25f)), IsNear(Color(255, 222, 0)));

    openMenu("backgroundButton");
    tap("segment1");
    expectNoPaintThrough("board-pictures");
    chooseAndClose("cell7");
    screenshot("board-underwater");
    tap("saveButton");
    waitFor<DoodleDisplayScene>();
    waitUntilSettled("ADGetBonusNode");  // The last of the buttons to grow in.
    screenshot("board-display");
}

TEST_F(ColoringTest, TheCellsOfEveryMenuCountTheirTagsFrom10086) {
    launchGameAt(DrawScene::scene);
    const auto expectCellsCounted = [](int count, const std::string& menu) {
        for (int cell = 0; cell < count; ++cell) EXPECT_EQ(node(format("cell%d", cell)).tag(), 10086 + cell) << menu;
        EXPECT_FALSE(find(format("cell%d", count))) << menu;
    };
    openMenu("penButton");
    expectCellsCounted(24, "pens");
    tap(format("segment%d", PictorDraw::kRandomColorPen));
    expectCellsCounted(1, "random colours");
    chooseAndClose("closeButton");
    openMenu("stampButton");
    expectCellsCounted(24, "stamps");
    chooseAndClose("closeButton");
    openMenu("backgroundButton");
    expectCellsCounted(24, "tints");
    tap("segment1");
    expectCellsCounted(12, "pictures");
    chooseAndClose("closeButton");
}

TEST_F(ColoringTest, EachMenuOpensAgainOnWhatWasChosenLast) {
    launchGameAt(DrawScene::scene);
    const auto expectFramed = [](int chosen, const std::string& menu) {
        for (int cell = 0; cell < 24; ++cell) {
            EXPECT_EQ(node<ControlButton>(format("cell%d", cell)).isEnabled(), cell != chosen) << menu << cell;
        }
    };
    // The second round shows that the mark moves on, and the tints use the next cell so that a
    // memory shared with the stamps would be noticed.
    for (const int cell : {9, 2}) {
        openMenu("stampButton");
        chooseAndClose(format("cell%d", cell));
        openMenu("stampButton");
        expectFramed(cell, "stamps");
        chooseAndClose("closeButton");
        openMenu("backgroundButton");
        chooseAndClose(format("cell%d", cell + 1));
        openMenu("backgroundButton");
        expectFramed(cell + 1, "tints");
        chooseAndClose("closeButton");
    }
    openMenu("stampButton");
    chooseAndClose("cell5");
    tap(canvasAt(0.5f, 0.5f));
    EXPECT_NE(colorAt(onCanvas(0.5f, 0.5f)), kBlack) << "the stamp printed";
}

TEST_F(ColoringTest, ABoardThatCannotBeSavedIsStillLeft) {
    expectError("screen.png");
    allowErrors("settings.db");
    launchGameAt(DrawScene::scene);
    const Vec2 save = centerOf(node("saveButton"));
    {
        const FullDisk full;
        for (int press = 0; press < 2; ++press) {  // Both within one frame.
            director().input().touchBegan(save);
            director().input().touchEnded(save);
        }
        waitFor<DoodleDisplayScene>();
    }
    // Both presses come before the scene changes, yet just one failed save may be logged.
    EXPECT_EQ(timesLogged("screen.png"), 1);
    EXPECT_FALSE(find("savedPicture"));
    tap("Button_next");
    waitFor<MapScene>();
}

using ColoringCatalogue = EngineTest;

TEST_F(ColoringCatalogue, RandomColoursNeverRepeatAndPaletteIndicesAreClamped) {
    auto& resources = PictorDraw::resources();
    Color last = resources.randomColor();
    for (int draw = 0; draw < 500; ++draw) {
        const Color next = resources.randomColor();
        // exchange hands back the previous colour and stores the new one, so each draw is compared
        // with the one before.
        ASSERT_NE(std::exchange(last, next), next);
    }
    // Below the palette the first colour is given, beyond it the last.
    EXPECT_EQ(resources.getUsedColorAtIndex(-5), kBlack);
    EXPECT_EQ(resources.getUsedColorAtIndex(1000), Color(228, 255, 0));
}

}  // namespace
