#include <filesystem>

#include "Engine/Backend/FrameLoop.h"
#include "Tests/Driver/EngineTest.h"

using namespace engine;

namespace {

constexpr const char* kInsideVariable = "KELBRA_TEST_DISPLAY";

/// A process has one window and one kind of display, so each of these tests starts itself again under the command that
/// gives it its own. True in the process that was started.
bool runsUnder(const std::string& command) {
    if (std::getenv(kInsideVariable)) return true;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string line = format(
        "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR %s=1 %s '%s' --gtest_brief=1 "
        "--gtest_filter=%s.%s",
        kInsideVariable, command.c_str(), std::filesystem::read_symlink("/proc/self/exe").c_str(),
        test.test_suite_name(), test.name());
    EXPECT_EQ(std::system(line.c_str()), 0);
    return false;
}

/// Writes down what reaches it.
class RealWindow : public driver::EngineTest, public Application {
protected:
    bool launch() override {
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
    void enterBackground() override { heard_ += "background;"; }
    void enterForeground() override { heard_ += "foreground;"; }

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
    if (!runsUnder("xvfb-run -a -s '-screen 0 800x600x24'")) return;
    loop_ = FrameLoop::start(*this, {.title = "window test", .width = 200, .height = 400});
    ASSERT_TRUE(loop_);
    act("windowfocus --sync");

    EXPECT_EQ(act("mousemove --window %1 20 40 mousedown 1"), "down 10,180;");
    EXPECT_FLOAT_EQ(tilt_, -0.6f);
    EXPECT_EQ(act("mousemove --window %1 60 60 mousemove --window %1 160 80"), "move 80,160;");
    EXPECT_EQ(act("mouseup 1 click 3"), "up 80,160;");
    EXPECT_EQ(tilt_, 0);
    EXPECT_EQ(act("key --window 0 Escape keydown --window 0 Right"), "key 6;");
    EXPECT_FLOAT_EQ(tilt_, 0.6f);

    act("keyup --window 0 Right windowsize --sync %1 300 200");
    EXPECT_EQ(act("mousemove --window %1 50 100 click 1"), "") << "a click on the black bar";
    EXPECT_EQ(act("mousemove --window %1 110 50 mousedown 1"), "down 10,150;");

    EXPECT_EQ(act("windowunmap --sync"), "up 10,150;background;");
    const long frames = director().frameCount();
    act("mouseup 1");
    EXPECT_EQ(director().frameCount(), frames);
    EXPECT_EQ(act("windowmap --sync"), "foreground;");

    director().quit();
    EXPECT_FALSE(loop_->runFrame());
}

TEST_F(RealWindow, WithNoDisplayOneLineSaysSo) {
    if (!runsUnder("env -u DISPLAY")) return;
    driver::expectError("no display");
    EXPECT_EQ(FrameLoop::start(*this, {}), nullptr);
}

}  // namespace
