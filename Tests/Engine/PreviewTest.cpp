/*
 * Runs the preview program as a process of its own and judges it from outside: by its exit status,
 * by the picture it writes and by its error text, which preview() sends to the file "errors" in
 * the data folder.
 */
#include <filesystem>

#include "Tests/Driver/EngineTest.h"

using namespace engine;
using namespace driver;

namespace {

using Preview = EngineTest;

/// Runs the preview command on a layout of the fixtures, and gives its exit status.
int preview(const std::string& options) {
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string fixtures = programs.parent_path() / "fixtures/sd";
    // The options go in without quotes, so that the shell splits them; a caller therefore quotes
    // its own output path.
    const std::string line = format("'%s' %s --assets '%s' 2>'%serrors'", (programs / "preview").c_str(),
                                    options.c_str(), fixtures.c_str(), dataFolder().c_str());
    return std::system(line.c_str());
}

TEST_F(Preview, DrawsTheFramesOfAnAnimationSideBySide) {
    const std::string out = dataFolder() + "badge.png";
    ASSERT_EQ(preview("Sample/Showcase.csb '" + out + "' --animation enter --frame 0,40"), 0);
    const Image sheet = Image::load(out).value();
    constexpr int kPanel = 320 * 2, kGap = 8;
    ASSERT_EQ(sheet.width(), 2 * kPanel + kGap);
    ASSERT_EQ(sheet.height(), 568 * 2);

    // The middle tile of the badge, which slides in from the right.
    const auto badgeMiddle = [&](int panel) { return sheet.at(panel * (kPanel + kGap) + 160 * 2, (568 - 380) * 2); };
    const Color green = Color::hex(0x52c79b);
    EXPECT_NE(badgeMiddle(0), green);
    EXPECT_EQ(badgeMiddle(1), green);
}

TEST_F(Preview, AMissingLayoutFailsInOneLine) {
    const std::string out = dataFolder() + "none.png";
    EXPECT_NE(preview("Sample/None.csb '" + out + "'"), 0);
    EXPECT_FALSE(files::exists(out));
    const std::string errors = files::read(dataFolder() + "errors").value();
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1);
    EXPECT_THAT(errors, testing::HasSubstr("Sample/None.csb"));
}

}  // namespace
