/*
 * Builds the whole pop-up in its constructor, so that the shelf can also make one ahead just to
 * have it drawn. The veil lies on the layer itself and the rest on a holder, whose scale opens and
 * closes the pop-up over a steady veil. The cards sit in a pager that takes no taps until the
 * opening ends. A chosen card replaces the entire scene, shelf included, while the close button
 * shrinks the holder and then removes the layer.
 */
#include "Coloring/Books/ColorinCardsScene.h"

#include "AppShell/AppShell.h"
#include "Coloring/Books/ColorinBooksScene.h"
#include "Coloring/Common/Pieces.h"
#include "Coloring/Page/ColorinFillScene.h"

using namespace engine;
using namespace PictorDraw;

namespace {

// Indexed by bookColor(), as are the background and the title: book 1 takes the first colour and
// coloring_sbg1.png.
constexpr Color kNumberColors[kBookColorCount] = {{81, 155, 255}, {166, 123, 253}, {119, 215, 106},
                                                  {242, 88, 88},  {198, 103, 247}, {67, 83, 238}};
constexpr Color kVeil(0, 0, 0, 128);
constexpr Color kCardShadow(51, 51, 51);
constexpr Color kPressedCard(166, 166, 166);
constexpr float kShutScale = 0.1f;
/// A card carries its index in the book beyond this.
constexpr int kFirstCardTag = 1000;

/// The pop-up is laid out for a screen 480 high, and centred on a taller one.
float spareMargin() {
    // The design's height can be a fraction, as it follows the screen's shape: 569.17 is cut to
    // 569 and leaves a margin of 44.5 where 1_s is 1.
    return (std::trunc(windowSize().height) - 480_s) / 2;
}

}  // namespace

ColorinCardsScene::ColorinCardsScene(const Book& book) : book_(book) {
    SpriteFrame::addSheet(kCommonSheet);
    setIsSelfDismiss(false);
    addChild(ColorLayer::create(kVeil));
    // holder_ has no value before this line, so the cards, the heading and the opening must come
    // after it.
    holder_ = addChild(Layer::create());
    addAt(holder_, picture(format("coloring/ui/coloring_sbg%d.png", bookColor() + 1)),
          windowSize().center() - Vec2(0, 13_s));
    addCards();
    addHeading();
    open();
}

void ColorinCardsScene::addCards() {
    const Rect view = Rect::around(windowSize().center(), {256_s, 256_s});
    const float arrowY = 75_s + spareMargin();
    const int count = book_.cards.size();
    pager_ = holder_->addChild(make<Pager>(view, count, Vec2(windowSize().width / 2 - 86_s, arrowY), arrowY));
    // Serves as columns from the left and rows from the top. Slot 2 is the lower left: 64 across
    // and 256 - 190 = 66 up, in units of _s. Two insets cover four slots, so a page cannot hold
    // more without another.
    const float inset[] = {64_s, 190_s};
    for (int i = 0; i < count; ++i) {
        const int slot = i % Pager::kItemsPerPage;
        addAt(pager_->pageOf(i), makeCardItem(i), {inset[slot % 2], view.size.height - inset[slot / 2]},
              format("card%d", i + 1))
            ->setTag(kFirstCardTag + i);
    }
}

Ref<MenuItem> ColorinCardsScene::makeCardItem(int index) {
    const std::string& file = book_.cards[index].pictureFile;
    const Ref<Node> shadowed = stack({shifted(picture(file, kCardShadow), {1_s, -1_s}), picture(file)});
    const auto item =
        MenuItem::create(shadowed, picture(file, kPressedCard), [=, this](MenuItem*) { cardSelectedCallback(index); });
    // Added to the item and not to one of its faces, so the number need not be made for each.
    addAt(item, Label::create(std::to_string(index + 1), "Arial Rounded MT Bold", 30_s), {15_s, 15_s}, "number")
        ->setColor(kNumberColors[bookColor()]);
    return item;
}

void ColorinCardsScene::addHeading() {
    const float top = windowSize().height - spareMargin();
    addAt(holder_, createBookTitle(bookColor(), book_.title), {windowSize().width / 2, top - 96_s});
    Menu* menu = holder_->addChild(Menu::create());
    addAt(menu, createBackItem("draw_gbbtn.png", [this] { menuCloseCallback(); }), {278_s, top - 84_s}, "closeButton");
}

void ColorinCardsScene::open() {
    pager_->view()->setEnabled(false);  // A second tap on the book must not pick a card.
    holder_->setScale(kShutScale);
    // The easing spans the three steps as one, and the cards answer after 0.1 + 0.2 + 0.25 = 0.55
    // seconds.
    const Action bounce = act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.2f, 0.9f), act::scaleTo(0.25f, 1));
    holder_->run(
        act::sequence(act::eased(ease::sineIn, bounce), act::call([this] { pager_->view()->setEnabled(true); })));
}

void ColorinCardsScene::cardSelectedCallback(int index) {
    QNLoadingIndicator::showLoadingIndicator();
    director().replaceScene(transition::slide(ColorinBooksScene::kPageTurnSeconds,
                                              ColorinFillScene::scene(book_.cards[index]), transition::Side::Right));
}

void ColorinCardsScene::menuCloseCallback() {
    pager_->view()->setVisible(false);
    // The close button works during the opening too. Left running, the bounce would fight the
    // shrinking and enable the cards again at its end.
    holder_->stopAllActions();
    holder_->run(act::sequence(act::scaleTo(0.15f, kShutScale), act::call([this] { closeView(); })));
}
