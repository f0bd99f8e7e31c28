#include "Coloring/Books/ColorinBooksScene.h"

#include <ranges>

#include "AppShell/AppShell.h"
#include "Coloring/Books/ColorinCardsScene.h"
#include "Coloring/Common/Pieces.h"
#include "Progress/HandBookService.h"
#include "Toolkit/Toolkit.h"

using namespace engine;
using namespace PictorDraw;

REGISTER_DEV_SCENE(ColorinBooksScene);
REGISTER_HANDBOOK_ENTRY(ColorinBooksScene::kHandBookTitle, ColorinBooksScene, true);

namespace {

constexpr int kPopupZ = 1;
constexpr float kLeaveDelay = 0.6f;
constexpr Color kScreenTitleColor(235, 63, 63);

Ref<Node> bookImage(const Book& book, int position, bool pressed) {
    const int color = position % kBookColorCount;
    const float sag = pressed ? 2 : 0;
    const Ref<Node> cover = picture(book.coverFile);
    addAt(cover, picture(format("coloring/ui/coloring_tus%d.png", color + 1)), {35_s, 53_s - sag});
    addAt(cover, createBookTitle(color, book.title), {36_s, -10_s - sag});
    return stack({scaled(cover, pressed ? 1.1f : 1)});
}

}  // namespace

Ref<Scene> ColorinBooksScene::scene() {
    return kb::sceneAround(create());
}

bool ColorinBooksScene::init() {
    if (!VXIAPScene::init()) return false;
    SpriteFrame::addSheet("coloring/ui/colorin_books.plist");
    addChild(backdrop("coloring/ui/coloring_bg.png"));
    addBooks();
    addBar();
    drawCardsAhead();
    QNLoadingIndicator::hideLoadingIndicator();
    return true;
}

void ColorinBooksScene::onEnter() {
    VXIAPScene::onEnter();
    QNADManager::showBanner(false, true, "");
    QNAD::showMCAdStickee(false, 2);
}

void ColorinBooksScene::addBooks() {
    const std::vector<Book>& books = resources().getBooks();
    const Pager* pager =
        addAt(this, make<Pager>(Rect({}, windowSize()), books.size(), Vec2(44_s, 25_s), 23_s), {}, "shelf");
    Nodes pressed;
    for (int i = 0; i < std::ssize(books); ++i) pressed.push_back(bookImage(books[i], i, true));
    drawUnseen(pressed);  // Each is hidden until a press, which would have its title painted.
    for (int i = 0; i < std::ssize(books); ++i) {
        const auto item = MenuItem::create(bookImage(books[i], i, false), pressed[i],
                                           [=, this](MenuItem*) { bookSelectedCallback(i); });
        addAt(pager->pageOf(i), item, placeOfBook(i), books[i].title)->setTag(i + 1);
    }
}

/// Each book's pop-up is drawn where no one sees it and kept while the shelf lives, so that the frame of a press finds
/// its pictures decoded and handed to the driver, and its texts painted: the pop-up that the press makes shares them.
/// The last drawn keep their places on the page that small pictures share, so the first books are drawn last.
void ColorinBooksScene::drawCardsAhead() {
    const std::vector<Book>& books = resources().getBooks();
    for (const Book& book : books | std::views::reverse) cardsAhead_.push_back(ColorinCardsScene::create(book));
    drawUnseen(cardsAhead_);
}

Vec2 ColorinBooksScene::placeOfBook(int position) const {
    const bool isLeft = position % 2 == 0, isUpper = position % Pager::kItemsPerPage < 2;
    const float spareHeight = contentSize().height - 480_s;
    return {contentSize().width / 2 + (isLeft ? -71_s : 81_s),
            windowSize().height - (isUpper ? 164_s : 350_s) - spareHeight / 3};
}

void ColorinBooksScene::addBar() {
    const Size window = windowSize();
    Menu* menu = addChild(Menu::create());
    addAt(menu, createBackItem("draw_fh.png", [this] { leave(); }), {43_s, window.height - 38_s}, "backButton");
    addAt(this, outlinedTitle("Coloring", "SnellRoundhand-Bold", 40_s, kScreenTitleColor, 2_s),
          {window.width / 2 + 8_s, window.height - 45_s});
}

void ColorinBooksScene::bookSelectedCallback(int position) {
    addAt(this, ColorinCardsScene::create(resources().getBooks()[position]), {}, "cards", kPopupZ);
}

void ColorinBooksScene::leave() {
    // Each press would log the book's end again, two fingers at once leaving twice in one report.
    if (isScheduled("leave")) return;
    scheduleOnce("leave", kLeaveDelay, [] {
        QNSpread::flurryLogEventForApp("coloring_book_end", false);
        director().popScene();
    });
}
