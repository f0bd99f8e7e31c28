/*
 * Plays the coloring book by pointer, from the shelf through a book's cards and the page to the
 * display, and judges the outcome by canvas pixels, node tags, stored progress and recorded Java
 * calls. Points to tap come from a card's gray picture: clearPointsByGrayLevel picks them on a
 * page that is still blank, and the taps are then read back through canvasPicture and
 * canvasColorAt. Tests over several cards can go round in a loop, as the display's restart button
 * leads back to the shelf, where openCard starts. The scenarios in kPageCases run as separate
 * tests through PageDetails.
 */
#include <filesystem>
#include <ranges>

#include "Coloring/Books/ColorinBooksScene.h"
#include "Coloring/Books/ColorinCardsScene.h"
#include "Coloring/Display/DisplayScenes.h"
#include "Coloring/Page/ColorinFillScene.h"
#include "Tests/Coloring/ColoringTest.h"
#include "Tests/Progress/HandBookPlay.h"

using namespace driver;
using namespace engine;
using namespace play;
using PictorDraw::resources;
using pixels::IsNear;
using testing::ElementsAre;

namespace {

constexpr Color kFirstColor(0, 18, 255);
constexpr Color kRed(255, 0, 0);

/// The canvas without its sparkles.
Image canvasPicture() {
    const ColorinBoard* canvas = find<ColorinBoard>();
    return kb::KBUIHelper::drawNodes(canvas->pictureLayers(), canvas->contentSize())->toImage();
}

Color canvasColorAt(const Image& picture, Vec2 world) {
    const Vec2 point = find<ColorinBoard>()->toLocal(world);
    return pixels::at(picture, point.x, point.y);
}

/// The paper shows through the crayon's grain, so its blue is anything from pure to pale.
MATCHER(IsCrayonBlue, "") {
    // Blue (0, 18, 255) mixed with white keeps its blue at 255, while green minus red shrinks from
    // 18 to 0 as red climbs to 255. With red at 100 the difference is 18 * 155 / 255 = 10, so
    // green may be 107 to 113. The bound on red keeps bare white paper from matching.
    return arg.b > 250 && arg.r < 200 && std::abs(arg.g - arg.r - 18 * (255 - arg.r) / 255) <= 3;
}

/// The points of the world that lie well inside a gray level's area of the card and clear of its lines, by level,
/// at most `most` of each.
std::map<int, std::vector<Vec2>> clearPointsByGrayLevel(const PictorDraw::Card& card, size_t most) {
    // The blank picture is the canvas as it is now, and a point counts as clear where that is
    // white, so this has to run before anything on the page is coloured.
    const Image gray = Image::load(card.grayFile).value(), blank = canvasPicture();
    const Node* lineArt = find<ColorinFillCards>()->getFrameSprite();
    const Affine toCanvas = find<ColorinBoard>()->worldTransform().inverse() * lineArt->worldTransform();
    const auto isBlankAt = [&](int column, int row) {
        // Image rows count from the top and node coordinates from the bottom, and the half aims at
        // the pixel's middle: row 0 of a picture 400 high becomes y = 399.5.
        const Vec2 point = toCanvas.apply({column + 0.5f, gray.height() - row - 0.5f});
        return pixels::at(blank, point.x, point.y) == kWhite;
    };
    const auto isClear = [&](int column, int row) {
        // A pixel is clear if it and its four neighbours are blank on the canvas and the gray
        // level is the same two pixels away on each side. The wider reach in the gray picture
        // keeps the point off the region's edge, and is why the loops below leave out a margin of
        // two.
        return std::ranges::all_of(std::array{Vec2(0, 0), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)},
                                   [&](Vec2 d) {
                                       return gray.at(column + d.x * 2, row + d.y * 2) == gray.at(column, row) &&
                                              isBlankAt(column + d.x, row + d.y);
                                   });
    };
    std::map<int, std::vector<Vec2>> points;
    for (int row = 2; row < gray.height() - 2; ++row) {
        for (int column = 2; column < gray.width() - 2; ++column) {
            // The lookup makes an entry for a level even if no point of it turns out clear.
            // Testing the size first skips the costlier check once a level has enough points.
            std::vector<Vec2>& ofLevel = points[gray.at(column, row).r];
            if (ofLevel.size() < most && isClear(column, row)) {
                ofLevel.push_back(lineArt->toWorld({column + 0.5f, gray.height() - row - 0.5f}));
            }
        }
    }
    // Levels without a clear point go, so callers may take front() of what is left.
    std::erase_if(points, [](const auto& level) { return level.second.empty(); });
    return points;
}

/// For each gray level, a point of the world that lies well inside it and clear of the lines.
std::map<int, Vec2> pointsByGrayLevel(const PictorDraw::Card& card) {
    std::map<int, Vec2> points;
    for (const auto& [level, inside] : clearPointsByGrayLevel(card, 1)) points[level] = inside.front();
    return points;
}

std::vector<std::string> booksInView() {
    std::vector<std::string> titles;
    // The titles come in the order of the catalogue, whatever their places on the screen, and
    // ElementsAre compares them in that order.
    for (const PictorDraw::Book& book : resources().getBooks()) {
        if (isOnScreen(book.title)) titles.push_back(book.title);
    }
    return titles;
}

TEST_F(ColoringTest, TheParksShelfShowsEightBooksOfEightCards) {
    enterParkRoom(2);
    waitFor<ColorinBooksScene>();
    screenshot("shelf");
    EXPECT_THAT(booksInView(), ElementsAre("Dinosaurs", "Cars", "Girls", "Dogs"));
    EXPECT_EQ(node<Label>("pageLabel").text() + node<Label>("pageCount").text(), "1/2");
    EXPECT_FALSE(node<MenuItem>("leftArrow").isEnabled());

    for (const PictorDraw::Book& book : resources().getBooks()) {
        // Cats is the first book of the second page. The page is turned once, and the shelf has to
        // stay there for the books that follow.
        if (book.title == "Cats") {
            tap("rightArrow");
            waitUntilStill("Cats");
            screenshot("shelf-second-page");
            EXPECT_THAT(booksInView(), ElementsAre("Cats", "Kids", "Animals", "Fruits"));
            EXPECT_EQ(node<Label>("pageLabel").text(), "2");
        }
        tap(book.title);
        wait(0.3f);                               // Into the cards' slide.
        tap(anyNodeAt(centerOf(node("card1"))));  // Too early: nothing answers yet.
        waitUntilStill("cards/closeButton");
        tap(anyNodeAt({4, 4}));                                               // Beside the pop-up.
        tap(anyNodeAt({windowSize().width - 4, centerOf(node("card5")).y}));  // On a card that is out of view.
        screenshot("book-" + book.title);
        for (int n = 1; n <= 8; ++n) EXPECT_EQ(node<Label>(format("card%d/number", n)).text(), std::to_string(n));
        tap("closeButton");
        waitUntil([] { return !find<ColorinCardsScene>(); });
    }
    const Vec2 back = centerOf(node("backButton"));
    // Both touches reach the input with no wait between them, so the second finds the scene still
    // there. The shelf must leave once and log one end event.
    for (int press = 0; press < 2; ++press) {  // Two fingers at once.
        director().input().touchBegan(back);
        director().input().touchEnded(back);
    }
    waitFor<ParkScene>();
    wait(1);  // Past the shelf's wait: nothing more may leave.
    EXPECT_TRUE(find<ParkScene>()) << "the park is left as well";
    const auto ends = java().calls("flurryLogEventForApp");
    EXPECT_EQ(std::ranges::count_if(ends,
                                    [](const jni::Call& call) {
                                        return std::get<std::string>(call.arguments.at(0)) == "coloring_book_end";
                                    }),
              1);
    // enterParkRoom(2) stored 2 / 2 = 1 finished activity, so a count that is still 1 means that
    // leaving by the back button finishes nothing.
    EXPECT_EQ(progress().getCurrentSubLevel(kPark), 1);
}

TEST_F(ColoringTest, ASwipeTurnsThePageAndOpensNothing) {
    launchGameAt(ColorinBooksScene::scene);
    swipe("Cars", {-220, 0});
    wait(2);  // Long enough for a book to have opened.
    EXPECT_FALSE(find<ColorinCardsScene>());
    EXPECT_THAT(booksInView(), ElementsAre("Cats", "Kids", "Animals", "Fruits"));
    openMenu("Kids");
    swipe("card2", {-180, 0});
    waitUntilStill("card6");
    EXPECT_EQ(node<Label>("cards/pageLabel").text(), "2");
}

class CardsTest : public ColoringTest, public testing::WithParamInterface<int> {};

TEST_P(CardsTest, ATapColoursItsOwnRegionOnly) {
    launchGameAt(ColorinBooksScene::scene);
    // Each numbered card has the same frame names as the one before it, also across books.
    std::vector<PictorDraw::Card> cards = resources().getBooks()[GetParam()].cards;
    cards.push_back(resources().getBooks().back().cards.front());
    for (const PictorDraw::Card& card : cards) {
        SCOPED_TRACE(card.pictureFile);
        openCard(std::ranges::find(resources().getBooks(), card.bookId, &PictorDraw::Book::id)->title, card.index + 1);
        const std::map<int, Vec2> points = pointsByGrayLevel(card);
        ASSERT_EQ(points.size(), find<ColorinFillCards>()->getCardSprites().size() + 1) << "with the background";
        // The map goes up through the levels, and the colours pile up on the page. With levels 10,
        // 20 and 30, the tap on 20 must leave 10 and 20 blue and 30 white, so a tap that spills
        // over shows at once.
        for (const auto& [tapped, place] : points) {
            tap(canvasAt(place));
            const Image picture = canvasPicture();
            for (const auto& [level, point] : points) {
                const auto expected = testing::Conditional(level <= tapped, IsCrayonBlue(), kWhite);
                ASSERT_THAT(canvasColorAt(picture, point), expected) << level << " after " << tapped;
            }
        }
        tap("saveButton");
        waitFor<ColoringDisplayScene>();
        tap("Button_restart");
    }
}

INSTANTIATE_TEST_SUITE_P(Books, CardsTest, testing::Range(0, 8));

TEST_F(ColoringTest, ATapColoursAllOfItsRegion) {
    launchGameAt(ColorinBooksScene::scene);
    for (const PictorDraw::Book& book : resources().getBooks()) {
        SCOPED_TRACE(book.title);
        openCard(book.title, 1);
        // All points are gathered while the page is blank; one tap for each level then has to
        // colour the rest of them.
        const auto inside = clearPointsByGrayLevel(book.cards.front(), SIZE_MAX);
        for (const auto& [level, points] : inside) tap(canvasAt(points.front()));
        const Image picture = canvasPicture();
        for (const auto& [level, points] : inside) {
            const auto pale = std::ranges::count_if(
                points, [&](Vec2 point) { return !testing::Matches(IsCrayonBlue())(canvasColorAt(picture, point)); });
            // The gray picture and the regions' own pictures differ by a pixel here and there.
            EXPECT_LE(pale, points.size() / 100) << "of the " << points.size() << " points of level " << level;
        }
        tap("saveButton");
        waitFor<ColoringDisplayScene>();
        tap("Button_restart");
    }
}

TEST_F(ColoringTest, ColoursPensAndStampsAreChosenAndCleared) {
    launchGameAt(ColorinBooksScene::scene);
    openCard("Dinosaurs", 1);
    screenshot("page");
    const Vec2 head = onCanvas(0.7f, 0.78f), sky = onCanvas(0.08f, 0.7f), grass = onCanvas(0.3f, 0.04f);
    const Image blank = canvasPicture();

    // Beside the card is background, not the lawn at the other edge; above it is nothing.
    tap(anyNodeAt(onCanvas(0.5f, 1.02f)));  // Just beside the canvas.
    EXPECT_EQ(canvasColorAt(canvasPicture(), sky), kWhite);
    tap(anyNodeAt(onCanvas(1.012f, 0.04f)));
    EXPECT_EQ(find<ColorinFillCards>()->getCardBackgroundSprite()->color(), kFirstColor);
    EXPECT_EQ(canvasColorAt(canvasPicture(), grass), kWhite);
    tap("crayon3");
    tap(canvasAt(sky));
    tap("crayon4");
    tap(canvasAt(grass));

    openMenu("colorBoard/openTab");
    screenshot("page-colors");
    tap("colorBoard/cell18");
    waitUntil([] { return !isOnScreen("colorBoard/cell18"); }, "the board to slide away");
    EXPECT_THAT(find<ColoringCommonColorBoard>()->recent(), ElementsAre(18, 7, 3, 10, 13));
    openMenu("penButton");
    screenshot("page-pens");
    chooseAndClose("canButton");
    EXPECT_EQ(canvasColorAt(canvasPicture(), head), kWhite) << "no menu paints";
    // The can uses the colour chosen for the crayons, cell 18, and covers the paper evenly, so the
    // match is with plain red and not through the grain.
    tap(canvasAt(head));
    EXPECT_THAT(canvasColorAt(canvasPicture(), head), IsNear(kRed));
    wait(0.2f);  // The sparkles in full burst.
    screenshot("page-can");

    openMenu("stampButton");
    openMenu("stampBoard/openTab");
    screenshot("page-stamp-board");
    tap("stampBoard/cell9");
    // Choosing 9 puts it before 0, 1, 2 and 3, and stamp 4 drops off the end, as the list stays
    // five long.
    EXPECT_THAT(find<ColoringComStampBoard>()->recent(), ElementsAre(9, 0, 1, 2, 3));
    const Image before = canvasPicture();
    const Vec2 start = onCanvas(0.12f, 0.85f), end = onCanvas(0.4f, 0.85f);
    // A stamp is printed where the finger goes down. The drag must neither move it nor print
    // another at its end.
    drag(canvasAt(start), end);
    EXPECT_NE(canvasColorAt(canvasPicture(), start), canvasColorAt(before, start));
    EXPECT_EQ(canvasColorAt(canvasPicture(), end), canvasColorAt(before, end));
    waitUntil([] { return findAll<Particles>().empty(); }, "the sparkles to go");
    screenshot("page-stamps");

    tap("clearButton");
    EXPECT_TRUE(std::ranges::equal(canvasPicture().pixels(), blank.pixels()));
    // Opening the pens and closing them without a choice ends the stamping: the can is back with
    // its red, which clearing the canvas has not reset.
    openMenu("penButton");
    chooseAndClose("closeButton");
    tap(canvasAt(sky));
    EXPECT_THAT(canvasColorAt(canvasPicture(), sky), IsNear(kRed));
}

TEST_F(ColoringTest, BooksCardsStripsAndBoardsAreTaggedWithWhatTheyStandFor) {
    launchGameAt(ColorinBooksScene::scene);
    const std::vector<PictorDraw::Book>& books = resources().getBooks();
    for (int i = 0; i < std::ssize(books); ++i) EXPECT_EQ(node(books[i].title).tag(), i + 1) << books[i].title;
    openMenu("Cars");
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(node(format("card%d", n)).tag(), 1000 + n - 1);
    tap("closeButton");
    waitUntil([] { return !find<ColorinCardsScene>(); });

    openCard("Cars", 3);
    const auto& page = *find<ColorinFillScene>();
    const Node& desk = *page.childByTag(66);
    ASSERT_EQ(desk.children().size(), 1u);
    EXPECT_TRUE(dynamic_cast<const Sprite*>(desk.children().front().get()));
    EXPECT_EQ(page.childByTag(77), node("canvas").parent());
    // The tags of a row are 100 plus the index of what each place holds, so choosing colour 18
    // gives 118 in front, on the crayons and the cans alike, and leaves the stamps as they were.
    const auto tagsOf = [](const std::string& row) {
        std::vector<int> tags;
        for (int i = 0; i < 5; ++i) tags.push_back(node(format("%s%d", row.c_str(), i)).tag());
        return tags;
    };
    openMenu("colorBoard/openTab");
    tap("colorBoard/cell18");
    EXPECT_THAT(tagsOf("crayon"), ElementsAre(118, 107, 103, 110, 113));
    EXPECT_THAT(tagsOf("can"), ElementsAre(118, 107, 103, 110, 113));
    EXPECT_THAT(tagsOf("recentStamp"), ElementsAre(100, 101, 102, 103, 104));
    for (const char* board : {"colorBoard", "stampBoard"}) {
        for (const int cell : {0, 9, 23}) EXPECT_EQ(node(format("%s/cell%d", board, cell)).tag(), 10000 + cell);
    }
}

TEST_F(ColoringTest, TheSavedCardIsShownSharedAndCountsInThePark) {
    enterParkRoom(2);
    openCard("Dinosaurs", 2);
    tap(canvasAt(0.45f, 0.3f));
    // The saved picture includes sparkles that are still flying, while canvasPicture leaves them
    // out, so the two agree once they are gone.
    waitUntil([] { return findAll<Particles>().empty(); }, "the sparkles to go");
    const Image colored = canvasPicture();
    tap("saveButton");
    waitFor<ColoringDisplayScene>();
    waitUntilSettled("ADGetBonusNode");  // The last of the buttons to grow in.
    screenshot("page-display");
    EXPECT_EQ(node("savedPicture").contentSize(), Size(310, 232));
    EXPECT_EQ(savedPicture().width(), 620);
    EXPECT_TRUE(std::ranges::equal(savedPicture().pixels(), colored.pixels()));
    tap("Button_post");
    EXPECT_EQ(java().count("shareImage"), 1);

    tap("Button_restart");
    colorACard();
    hearAnnouncements();
    waitFor<ParkScene>();
    // One activity was stored by enterParkRoom(2), and finishing this one makes two.
    EXPECT_EQ(progress().getCurrentSubLevel(kPark), 2);
    EXPECT_TRUE(isInHandBook("Coloring Book"));
}

TEST_F(ColoringTest, ACardThatCannotBeSavedIsStillLeftAndNothingIsShared) {
    expectError("screen.png");
    allowErrors("settings.db");
    launchGameAt(ColorinBooksScene::scene);
    openCard("Cars", 1);
    {
        // The disk stays full until the display is shown, so the save fails but the page must
        // still be left.
        const FullDisk full;
        tap("saveButton");
        waitFor<ColoringDisplayScene>();
    }
    EXPECT_FALSE(find("savedPicture"));
    tap("Button_post");
    EXPECT_EQ(java().count("shareImage"), 0);
    tap("Button_restart");
    waitFor<ColorinBooksScene>();
}

TEST_F(ColoringTest, FromTheHandBookBothReturnThereAndCountForNothing) {
    storeDuePlace(kPark);
    for (const char* title : {"Coloring Book", "Doodle"}) HandBookService::getInstance()->unlock(title);
    launchGameAt(HandBookScene::scene);
    for (const auto& [title, playIt] : {std::pair{"Coloring Book", &colorACard}, {"Doodle", &doodle}}) {
        play::openHandBookEntry(title);
        tap("Button_play");
        playIt();
        waitFor<HandBookScene>();
    }
    // The park is due with nothing finished in it, and neither the place nor the count may move
    // when play starts from the handbook.
    EXPECT_EQ(progress().getCurrentSubLevel(kPark), 0);
    EXPECT_EQ(progress().getCurrentMainLevel(), kPark);
}

/// Details of the coloring page that a player meets in passing, one scenario each.
struct PageCase {
    // Becomes part of the test's name, so GoogleTest needs it unique and made of letters, digits
    // or underscores.
    const char* name;
    void (*play)();
};

bool samePixels(const Image& a, const Image& b) {
    return std::ranges::equal(a.pixels(), b.pixels());
}

const PageCase kPageCases[] = {
    {"ASaveMomentsAfterATapKeepsItsSparkles",
     [] {
         openCard("Cars", 2);
         tap(canvasAt(0.45f, 0.3f));
         const Image colored = canvasPicture();
         tap("saveButton");
         waitFor<ColoringDisplayScene>();
         const Image saved = Image::load(dataFolder() + "screen.png").value();
         ASSERT_EQ(saved.pixels().size(), colored.pixels().size());
         const auto sparkling =
             std::ranges::count_if(std::views::iota(size_t(0), saved.pixels().size()),
                                   [&](size_t i) { return saved.pixels()[i] != colored.pixels()[i]; });
         EXPECT_GT(sparkling, 0);
         EXPECT_LT(sparkling, std::ssize(saved.pixels()) / 20) << "only round the tap";
     }},
    {"AHairAboveTheCardIsItsTopRow",
     [] {
         openCard("Dinosaurs", 1);
         const Image blank = canvasPicture();
         const auto fillAt = [](float below) {
             ColorinFillCards& card = *find<ColorinFillCards>();
             const Size art = card.getFrameSprite()->contentSize();
             // Calls the card itself, past the pointer, with a point measured from its top edge.
             // At a height of 400, 0.25 gives y = 399.75, in the top row, and -0.25 gives 400.25,
             // just above the picture.
             card.fillWithColorAt({art.width / 2, art.height - below});
         };
         fillAt(0.25f);
         const Image inside = canvasPicture();
         // Without clearing, the second fill would find the first one's colour and the comparison
         // would prove nothing.
         find<ColorinBoard>()->clearBoard();
         fillAt(-0.25f);
         // Rules out that both fills did nothing, in which case the next line would hold too.
         EXPECT_FALSE(samePixels(inside, blank));
         EXPECT_TRUE(samePixels(canvasPicture(), inside));
     }},
};

class PageDetails : public ColoringTest, public testing::WithParamInterface<PageCase> {};

TEST_P(PageDetails, Hold) {
    launchGameAt(ColorinBooksScene::scene);
    GetParam().play();
}

INSTANTIATE_TEST_SUITE_P(Page, PageDetails, testing::ValuesIn(kPageCases),
                         [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

}  // namespace
