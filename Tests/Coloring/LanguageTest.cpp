/*
 * Walks through the shelf, a book and the menus of the drawing board in Chinese and in Japanese,
 * and fails where a label still holds a lower-case Latin letter.
 */
#include "Coloring/Books/ColorinBooksScene.h"
#include "Coloring/Draw/DrawScene.h"
#include "Tests/Coloring/ColoringTest.h"

using namespace driver;
using namespace engine;
using namespace play;

namespace {

class ColoringLanguageTest : public ColoringTest, public testing::WithParamInterface<Language> {
protected:
    static void expectNoEnglish(const std::string& screen) {
        screenshot(screen + (GetParam() == Language::Chinese ? "-zh" : "-jp"));
        for (const Label* label : findAll<Label>()) {
            // Digits and capitals pass, so a page count such as 1/2 is no failure.
            EXPECT_THAT(label->text(), testing::Not(testing::ContainsRegex("[a-z]"))) << screen;
        }
    }
};

TEST_P(ColoringLanguageTest, EveryTitleIsTranslated) {
    // Set before the launch, so that the scenes are built in this language.
    platform::setLanguage(GetParam());
    launchGameAt(ColorinBooksScene::scene);
    expectNoEnglish("shelf");
    openMenu("Girls");
    expectNoEnglish("book");

    director().replaceScene(PictorDraw::DrawScene::scene());
    for (const std::string menu : {"stamp", "background", "pen"}) {
        openMenu(menu + "Button");
        expectNoEnglish("board-" + menu);
        // The pens come last and stay open for the loop below.
        if (menu != "pen") chooseAndClose("closeButton");
    }
    for (int pen = 1; pen < PictorDraw::kPenTypeCount; ++pen) {
        tap(format("segment%d", pen));
        expectNoEnglish(format("board-pens-%d", pen));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ColoringLanguageTest, testing::Values(Language::Chinese, Language::Japanese));

}  // namespace
