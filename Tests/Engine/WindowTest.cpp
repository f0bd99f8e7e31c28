/*
 * Runs the engine in a real window on a virtual display, or with no display at all, and checks
 * what the game hears and shows. Each test first starts its own program again through runsUnder,
 * limited to that one test; the parent checks the exit status and returns, and the child runs the
 * body. There the fixture doubles as the application: launch adds listeners that write into
 * heard_, while act sends commands through xdotool, runs ten frames and hands back the log.
 */
#include <filesystem>
#include <numeric>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/Graphics/Screenshot.h"
#include "Tests/Driver/EngineTest.h"
#include "Tests/Engine/Showcase.h"

using namespace engine;

namespace {

// Marks the started process; without it runsUnder would start copies without end.
constexpr const char* kInsideVariable = "KELBRA_TEST_DISPLAY";
constexpr const char* kScreenVariable = "KELBRA_TEST_SCREEN";

/// A process has one window and one kind of display, so each of these tests starts itself again under the command that
/// gives it its own. True in the process that was started.
bool runsUnder(const std::string& command) {
    if (std::getenv(kInsideVariable)) return true;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The link is resolved here because in the shell that runs this line /proc/self/exe would name
    // another program. The dropped variables keep the child from picking up another display than
    // the command gives it.
    const std::string line = format(
        "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR %s=1 %s '%s' --gtest_brief=1 "
        "--gtest_filter=%s.%s",
        kInsideVariable, command.c_str(), std::filesystem::read_symlink("/proc/self/exe").c_str(),
        test.test_suite_name(), test.name());
    EXPECT_EQ(std::system(line.c_str()), 0);
    return false;
}

bool runsUnderXvfb() {
    const char* folder = driver::dataFolder().c_str();
    // The assignment may stand ahead of the command because env takes it there. The file name
    // follows the folder directly, so the folder has to end in a slash.
    return runsUnder(
        format("%s=%sXvfb_screen0 xvfb-run -a -s '-screen 0 600x1100x24 -fbdir %s'", kScreenVariable, folder, folder));
}

/// The top left of what Xvfb shows. It keeps its screen in a file: a header, a palette, then rows of BGRX.
Image shownOnScreen(int width, int height) {
    const std::string dump = files::read(std::getenv(kScreenVariable)).value();
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(dump.at(at)); };
    // Reads the low two bytes of a four-byte field, high byte first, enough for values up to
    // 65535: bytes 0, 0, 9, 96 give 9 * 256 + 96 = 2400, the length of a row of 600 pixels with
    // four bytes each.
    const auto field = [&](int index) { return byte(4 * index + 2) << 8 | byte(4 * index + 3); };
    const int firstRow = field(0) + 12 * field(19), rowLength = field(12);
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const size_t at = firstRow + row * rowLength + 4 * column;
            image.at(column, row) = {byte(at + 2), byte(at + 1), byte(at)};
        }
    }
    return image;
}

int clearlyDifferentPixels(const Image& a, const Image& b) {
    const auto differ = [](Color p, Color q) {
        return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
    };
    // Goes by the length of a, so b must have at least as many pixels. Channel differences of 8, 8
    // and 8 add up to 24 and pass; 9, 8 and 8 count.
    return std::inner_product(a.pixels().begin(), a.pixels().end(), b.pixels().begin(), 0, std::plus(), differ);
}

/// Writes down what reaches it.
class RealWindow : public driver::EngineTest, public Application {
protected:
#ifdef __SANITIZE_ADDRESS__
    void SetUp() override {
        GTEST_SKIP() << "the display libraries are not ours to check";
    }
#endif

    bool launch() override {
        // In a window of 200 x 400 a pixel is half a unit, and y turns over: the mouse at (20, 40)
        // is heard at (10, 200 - 20).
        director().setDesignSize({100, 200});
        Scene& scene = emptyScene();
        const auto note = [this](const char* what) {
            return [this, what](const Touch& touch) {
                heard_ += format("%s %.0f,%.0f;", what, touch.location.x, touch.location.y);
                return true;
            };
        };
        scene.addTouchListener({.began = note("down"), .moved = note("move"), .ended = note("up")});
        scene.addKeyListener([this](Key key) { heard_ += format("key %d;", static_cast<int>(key)); });
        scene.addTiltListener([this](const Tilt& tilt) { tilt_ = tilt.x; });
        director().input().setTiltEnabled(true);
        return true;
    }
    void enterBackground() override {
        heard_ += "background;";
    }
    void enterForeground() override {
        heard_ += "foreground;";
    }

    /// Has xdotool act on the window, and gives all that the game hears of it.
    std::string act(const std::string& commands) {
        EXPECT_EQ(std::system(("xdotool search --name '^window test$' " + commands + " sleep 0.1").c_str()), 0);
        for (int frame = 0; frame < 10; ++frame) EXPECT_TRUE(loop_->runFrame());
        return std::exchange(heard_, "");
    }

    std::unique_ptr<FrameLoop> loop_;
    std::string heard_;
    float tilt_ = 0;
};

TEST_F(RealWindow, MouseAndKeysReachTheGameAsAFingerBackAndTilt) {
    if (!runsUnderXvfb()) return;
    loop_ = FrameLoop::start(*this, {.title = "window test", .width = 200, .height = 400});
    ASSERT_TRUE(loop_);
    act("windowfocus --sync");

    EXPECT_EQ(act("mousemove --window %1 20 40 mousedown 1"), "down 10,180;");
    EXPECT_FLOAT_EQ(tilt_, -0.6f);
    // Both moves arrive before the next frame, and just the last is heard.
    EXPECT_EQ(act("mousemove --window %1 60 60 mousemove --window %1 160 80"), "move 80,160;");
    EXPECT_EQ(act("mouseup 1 click 3"), "up 80,160;");
    EXPECT_EQ(tilt_, 0);
    EXPECT_EQ(act("key --window 0 Escape keydown --window 0 Right"), "key 6;");
    EXPECT_FLOAT_EQ(tilt_, 0.6f);
    EXPECT_EQ(act("key --window 0 BackSpace Return space"), "key 7;key 10;");

    // The 100 x 200 design now fits at scale 1 with bars of 100 at either side, so x = 110 is 10
    // in the design.
    act("keyup --window 0 Right windowsize --sync %1 300 200");
    EXPECT_EQ(act("mousemove --window %1 50 100 click 1"), "") << "a click on the black bar";
    // All of the design stays in a window of another shape, its top row too. Filled and cropped instead, a screen
    // would lose its top and its foot, and the buttons there.
    EXPECT_EQ(act("mousemove --window %1 110 0 click 1"), "down 10,200;up 10,200;");
    EXPECT_EQ(act("mousemove --window %1 110 50 mousedown 1"), "down 10,150;");

    // The window library waits a moment before it believes a loss of focus.
    const std::string atOnce = act("search --maxdepth 0 --name '' windowfocus");
    // The loss of focus may be noticed in either call, so the two logs are joined.
    EXPECT_EQ(atOnce + act("sleep 0.3"), "up 10,150;");
    EXPECT_EQ(act("mouseup 1 windowfocus --sync sleep 0.1 mousedown 1"), "down 10,150;");

    EXPECT_EQ(act("windowunmap --sync"), "up 10,150;background;");
    const long frames = director().frameCount();
    act("mouseup 1");
    // The loop still reports that it goes on in the background, but no frames are counted.
    EXPECT_EQ(director().frameCount(), frames);
    EXPECT_EQ(act("windowmap --sync"), "foreground;");

    director().quit();
    EXPECT_FALSE(loop_->runFrame());
}

TEST_F(RealWindow, ALayoutLooksAsItDoesOffScreenAndAClickPressesItsButton) {
    if (!runsUnderXvfb()) return;
    loop_ = FrameLoop::start(*this, {.title = "window test"});
    ASSERT_TRUE(loop_);
    constexpr float kScale = 540 / 320.f;
    director().setDesignSize(director().frameSize() / kScale);
    sample::useFixtures();
    sample::registerReaders();
    Node* root = emptyScene().addChild(layout::load("Sample/Showcase.csb"));
    root->setContentSize(windowSize());
    layout::arrange(root);
    const auto timeline = Timeline::load("Sample/Showcase.csb");
    timeline->runOn(root);
    timeline->play("enter");
    driver::step(80);

    act("windowmove --sync %1 0 0");
    const Vec2 button = driver::centerOf(driver::node("playButton")) * kScale;
    act(format("mousemove --window %%1 %.0f %.0f click 1", button.x, 960 - button.y));
    EXPECT_EQ(dynamic_cast<sample::Showcase&>(*root).plays, 1);

    // Freezes the picture so that the screen and the screenshot taken afterwards show the same
    // moment.
    director().stopAnimation();
    act("");
    const Image shown = shownOnScreen(540, 960);
    shown.save(driver::screenshotFolder() + "showcase-in-a-window.png");
    // Fewer than 500 of 518400 pixels, under 0.1 percent, may differ.
    EXPECT_LT(clearlyDifferentPixels(shown, takeScreenshot(kScale)), 500);
}

TEST_F(RealWindow, WithNoDisplayOneLineSaysSo) {
    if (!runsUnder("env -u DISPLAY")) return;
    driver::expectError("no display");
    testing::internal::CaptureStderr();
    EXPECT_EQ(FrameLoop::start(*this, {}), nullptr);
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
}

}  // namespace
