#include "AppShell/Popups/VXzenqoSprite.h"
#include "AppShell/Utilities/VXLanguages.h"
#include "AppShell/Utilities/VXUtilities.h"
#include "Common/Scenes/VXIAPScene.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Tests/AppShell/GameTest.h"

using namespace engine;
using namespace driver;

namespace {

using ShellUtilities = GameTest;

// The language has to be set before the reset. The result is a reference, so read it before asking
// for another language.
const VXLanguages& stringsFor(Language language) {
    platform::setLanguage(language);
    VXLanguages::curLanguages()->resetLanguage();
    return *VXLanguages::curLanguages();
}

TEST_F(ShellUtilities, EachLanguageReadsItsOwnTable) {
    EXPECT_EQ(stringsFor(Language::Chinese).valueForString("Pencil"), "铅笔");
    EXPECT_EQ(stringsFor(Language::Japanese).valueForString("Pencil"), "えんぴつ");
    EXPECT_EQ(stringsFor(Language::French).valueForString("Pencil"), "Pencil");
}

TEST_F(ShellUtilities, AnEmptyTableFallsBackToEnglishWhoseOddEntriesAreBorne) {
    files::clearSearchPaths();
    files::addSearchPath(dataFolder());
    files::write(dataFolder() + "zh.txt", "");
    // The entries in turn: a repeated key takes its last value, an empty value gives back the key,
    // a stray quote is passed over, a semicolon ends a value even inside quotes, and the last
    // entry lacks its closing quote.
    files::write(dataFolder() + "en.txt", R"("a" = "1"; "a"="2"; "empty" = ""; "; "cut" = "x;y"; "long"=")" +
                                              std::string(20'000, 'z') + R"("; "open" = "end)");
    const VXLanguages& strings = stringsFor(Language::Chinese);
    for (const auto& [key, text] : {std::pair{"a", "2"}, {"empty", "empty"}, {"cut", "x"}, {"open", "end"}}) {
        EXPECT_EQ(strings.valueForString(key), text);
    }
    // An entry is cut at 10,239 characters, counted after its opening quote. Seven of them are
    // long"=", which leaves 10,232 of the 20,000 letters.
    EXPECT_EQ(strings.valueForString("long").size(), 10'239 - std::string(R"(long"=")").size());
}

// The counts run on through both rounds. The ninth bonus sends one reminder and cancels none; the
// tenth sends no more, so that count stays 1, and cancels once.
TEST_F(ShellUtilities, TheBonusReminderEndsWithTheTenthBonus) {
    for (int collected : {9, 10}) {
        settings().setInt("SANDBOX_CURRENT_BONUS_TIMES", collected);
        VXUtilities::sendLifeFullNotification(60);
        EXPECT_EQ(java().count("setNotificationNew"), 1);
        EXPECT_EQ(java().count("cancelAllNotificationNew"), collected - 9);
    }
}

TEST_F(ShellUtilities, OnlyTheNewScreenshotKeepsAlpha) {
    const auto corner = ColorLayer::create({255, 0, 0}, {10, 10});
    VXUtilities::saveScreenToFile("old.png", {corner.get()});
    VXUtilities::saveScreenToFileNew("new.png", {corner.get()});
    const Image opaque = Image::load(dataFolder() + "old.png").value();
    // Row 0 is the top of the picture, so the layer's red lies in the last row, and the pixel at
    // (0, 0) shows what an uncovered place is given.
    EXPECT_EQ(opaque.at(0, opaque.height() - 1), Color(255, 0, 0));
    EXPECT_EQ(opaque.at(0, 0).a, 255);
    EXPECT_EQ(Image::load(dataFolder() + "new.png").value().at(0, 0).a, 0);
}

TEST_F(ShellUtilities, PictureDigitsAreCentred) {
    const auto number = VXIAPScene::creatPicNum(105);
    ASSERT_EQ(number->childCount(), 3);
    // Three digits stand at -1, 0 and 1 times their width, which puts the middle one at zero.
    for (int place = -1; const auto& digit : number->children()) {
        EXPECT_EQ(digit->position().x, place++ * digit->contentSize().width);
    }
}

TEST_F(ShellUtilities, TheWebGameLettersPopInTurnAlongTheirArc) {
    const auto& letters = emptyScene().addChild(VXzenqoSprite::create(0, 60, 0.6f))->children();
    ASSERT_EQ(letters.size(), 9u);
    for (const auto& letter : letters) EXPECT_NEAR(letter->position().length(), 60, 0.01f);
    EXPECT_LT(letters.front()->rotation(), 0);
    EXPECT_GT(letters.back()->position().x, 0);
    // Each wait starts where the last one ended. The ninth letter pops 0.8 s after the first, and
    // the first pops again 0.9 s later, so a full round takes 1.7 s.
    const auto popped = [&](int index) { return waitUntil([&] { return letters[index]->scale() > 1.8f; }); };
    EXPECT_NEAR(popped(0), 0.7f, 0.04f);
    EXPECT_NEAR(popped(8), 0.8f, 0.04f);
    EXPECT_NEAR(popped(0), 0.9f, 0.04f);
}

}  // namespace
