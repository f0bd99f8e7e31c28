/*
 * Checks text from its line breaks to its pixels. Wrapping is tested on the layout alone, with a
 * font whose letters are one unit wide, so no real font affects the result. Other tests create
 * labels and check their size, the log, or the count and place of pure colours in a small drawn
 * image. Bitmap labels use a font written into the data folder, whose two letters are coloured
 * squares.
 */
#include <ranges>

#include "Engine/Graphics/TextLayout.h"
#include "Tests/Engine/Graphics/Pixels.h"

using namespace engine;
using namespace pixels;

namespace {

using Labels = driver::EngineTest;

// With both values 1, a width is a number of letters and lineTop is the index of a line.
struct TypewriterFont : Font {
    int lineHeight() const override { return 1; }
    int advance(char32_t) override { return 1; }
};

std::u32string wrapped(const std::string& text, int width) {
    TypewriterFont font;
    std::u32string result;
    int line = 0;
    for (const TextLayout::Letter& letter : TextLayout::of(text, font, width, 0).letters) {
        // One bar for each line passed, so an empty line shows as two: the b of "a\r\n\nb" has
        // lineTop 2.
        for (; line < letter.lineTop; ++line) result += U'|';
        result += letter.character;
    }
    return result;
}

/// "R" and "G" are the red and the green quarter.
std::string bitmapFont() {
    saved(quarters(), "page.png");
    const std::string path = driver::dataFolder() + "font.fnt";
    files::write(path,
                 "common lineHeight=40 base=30\npage id=0 file=\"page.png\"\nchars count=2\n"
                 "char id=82 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=24\n"
                 "char id=71 x=20 y=0 width=20 height=20 xoffset=4 yoffset=20 xadvance=24\n");
    return path;
}

TEST_F(Labels, LinesBreakWhereAReaderExpects) {
    EXPECT_EQ(wrapped("one two three", 7), U"one two|three");
    EXPECT_EQ(wrapped("one two three", 0), U"one two three");
    EXPECT_EQ(wrapped("a\r\n\nb", 0), U"a||b");
    // A word longer than the line is cut, but first gets a line of its own.
    EXPECT_EQ(wrapped("a wonderful", 5), U"a|wonde|rful");
    // Four letters would fit, but 。 may not begin a line and takes 界 down with it.
    EXPECT_EQ(wrapped("你好世界。再见", 4), U"你好世|界。再见");
    EXPECT_EQ(wrapped("快点“跳过”吧", 3), U"快点|“跳|过”吧");
    EXPECT_EQ(wrapped("もう くたくた。ねよう", 6), U"もう|くたくた。|ねよう");
    EXPECT_EQ(wrapped("おきゃくさん", 2), U"お|きゃ|くさ|ん");
    EXPECT_EQ(wrapped("言語、バージョン、", 8), U"言語、|バージョン、");
    EXPECT_EQ(wrapped("我也能洗泡泡吗？", 7), U"我也能洗|泡泡吗？");
    EXPECT_EQ(wrapped("May I have bubbles too?", 20), U"May I have|bubbles too?");
    EXPECT_EQ(wrapped("wonderful a", 10), U"wonderful|a");
    // The cut-off sequence e4 bd becomes one question mark and the stray 80 another; the ! between
    // them survives.
    EXPECT_EQ(wrapped("a\xe4\xbd!\x80", 0), U"a?!?");
}

TEST_F(Labels, OutlineAndShadowSurroundEnglishChineseAndJapanese) {
    for (const char* text : {"Hello", "你好", "ねこ"}) {
        const auto label = Label::create(text, "Helvetica-Bold", 30);
        label->setPosition(50, 50);
        const int letters = count(drawn({label}), kWhite);
        EXPECT_GT(letters, 300) << text;

        label->setOutline(kRed, 2);
        label->setShadow(kBlue, {0, -3});
        const Image image = drawn({label});
        // The same count as before: outline and shadow may not cover the letters.
        EXPECT_EQ(count(image, kWhite), letters) << text;
        EXPECT_GT(count(image, kRed), 600) << text;
        // Pixels run from the top row down, so reversed they start at the bottom. Blue must turn
        // up before red, as the shadow reaches lower than the outline.
        const auto upwards = image.pixels() | std::views::reverse;
        EXPECT_LT(std::ranges::find(upwards, kBlue), std::ranges::find(upwards, kRed)) << text;
    }
}

TEST_F(Labels, ABlurSpreadsTheShadow) {
    const auto label = Label::create("I", "ArialMT", 40);
    label->setPosition(50, 50);
    label->setShadow(kBlue, {20, 0});
    const Image sharp = drawn({label});
    label->setShadow(kBlue, {20, 0}, 1);
    const Image soft = drawn({label});
    // Blurred edges are no longer pure blue, yet they cover pixels that were transparent.
    EXPECT_LT(count(soft, kBlue), count(sharp, kBlue));
    EXPECT_LT(count(soft, kTransparent), count(sharp, kTransparent));
    EXPECT_EQ(count(soft, kWhite), count(sharp, kWhite));
}

TEST_F(Labels, TheSizeFollowsTheTextAtOnce) {
    const auto label = Label::create("Open the Box", "Fonts/TaiLeb.ttf", 18);
    const Size line = label->contentSize();
    label->setBox({line.width - 5, 0});
    EXPECT_EQ(label->contentSize(), Size(line.width - 5, 2 * line.height));
    label->setBox({});
    label->setText("");
    EXPECT_EQ(label->contentSize(), Size());
}

TEST_F(Labels, BitmapTextIsAlignedInItsBox) {
    const auto label = Label::create("RG", bitmapFont(), 20);
    // Size 20 for a lineHeight of 40 halves the font: two advances of 24 make 48 pixels, which
    // become 24 units.
    EXPECT_EQ(label->contentSize(), Size(24, 20));
    label->setAnchor({0, 0});
    label->setBox({100, 100});
    label->setAlignment(TextAlignment::Right);
    label->setVerticalAlignment(VerticalAlignment::Bottom);
    const Image image = drawn({label});
    // The text fills x from 76 to 100 and y from 0 to 20, with R at its upper left and G at its
    // lower right.
    EXPECT_EQ(at(image, 76, 19.5f), kRed);
    EXPECT_EQ(at(image, 99.5f, 0), kGreen);
    EXPECT_EQ(count(image, kTransparent), 200 * 200 - 800);
}

TEST_F(Labels, WhatIsMissingIsLoggedOnce) {
    driver::expectError("U+0058");
    Label::create("XRX", bitmapFont(), 20);
    EXPECT_EQ(driver::timesLogged("U+0058"), 1);

    driver::expectError("U+1F9F8");
    Label::create("\U0001F9F8", "ArialMT", 12);

    driver::expectError("absent.");
    EXPECT_EQ(Label::create("R", "absent.fnt", 20)->contentSize(), Size());
    EXPECT_GT(Label::create("Hi", "absent.ttf", 12)->contentSize().width, 0);
    // One line for each of the two absent files.
    EXPECT_EQ(driver::timesLogged("absent."), 2);
}

TEST_F(Labels, DamagedFontsAreSurvived) {
    driver::forDamagedCopies(bitmapFont(), "copy.fnt",
                             [](const std::string& path) { drawn({Label::create("RG", path, 20)}); });
    int copies = 0;
    driver::forDamagedCopies("Fonts/Default.ttf", "copy", [&](const std::string& path) {
        // A new name for each copy, "copy" becoming "copy1.ttf", so that no font kept from an
        // earlier copy is used.
        const std::string uncached = format("%s%d.ttf", path.c_str(), ++copies);
        std::rename(path.c_str(), uncached.c_str());
        drawn({Label::create("Quick jumps", uncached, 12)});
    });
}

TEST_F(Labels, Specimen) {
    Scene& scene = emptyScene();
    scene.addChild(ColorLayer::create(Color::hex(0xbfe8ff)));
    auto* title = scene.addChild(Label::create("Åjö, Kelbra! 涂色 ぬりえ", "ChalkboardSE-Bold", 26));
    title->setPosition(160, 480);
    title->setOutline({235, 63, 63}, 3);
    title->setShadow(kBlack.withAlpha(80), {1, -2});
    auto* story = scene.addChild(Label::create("We have a visitor today. 今天有客人来了，快去看看吧！", "1", 16));
    story->setPosition(160, 380);
    story->setBox({200, 0});
    story->setAlignment(TextAlignment::Center);
    story->setTextColor(Color::hex(0x432f55));
    EXPECT_TRUE(Rect({}, windowSize()).contains(title->boundingBox().origin));
    driver::screenshot("labels");
}

}  // namespace
