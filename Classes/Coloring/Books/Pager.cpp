/*
 * Spreads a fixed number of items over pages side by side in a scroll view, and keeps two arrows
 * and a page number in step with it. The constructor makes empty pages, which the owner fills
 * through pageOf(). Any scrolling, by finger or arrow, reports to onScroll(), which works out the
 * arrows and the number from the position alone. The book title and back button that the shelf and
 * the pop-up share are made here as well.
 */
#include "Coloring/Books/Pager.h"

#include "Coloring/Common/Pieces.h"

using namespace engine;
using namespace PictorDraw;

namespace {

constexpr Color kTitleColors[kBookColorCount] = {{46, 46, 194}, {70, 32, 176},  {40, 102, 45},
                                                 {169, 64, 80}, {183, 54, 171}, {22, 38, 120}};
constexpr float kBackPressScale = 1.2f;
constexpr int kDimmedOpacity = 128;
constexpr float kPulseSeconds = 0.15f;

Ref<Label> pageLabel(const std::string& text) {
    return Label::create(text, "1", 28_s);
}

}  // namespace

Ref<kb::Sticker> createBookTitle(int colorIndex, const std::string& title) {
    return outlinedTitle(title, "SnellRoundhand-Bold", 30_s, kTitleColors[colorIndex], 2_s);
}

// The plain face sits in a box as large as the pressed one, 60 wide for a picture of 50, so the
// item's two faces match in size.
Ref<MenuItem> createBackItem(const char* frame, std::function<void()> onTap) {
    const Ref<Node> face = picture(frame);
    return MenuItem::create(stack(face->contentSize() * kBackPressScale, {face}),
                            scaled(picture(frame), kBackPressScale),
                            [onTap = std::move(onTap)](MenuItem*) { onTap(); });
}

Pager::Pager(const Rect& view, int itemCount, Vec2 leftArrow, float labelY) {
    // Rounds up: with four to a page, 4 items need one page and 5 need two. No items still give
    // one page, as -1 / 4 is 0.
    const int pageCount = (itemCount - 1) / kItemsPerPage + 1;
    view_ = addAt(this, ScrollView::create(view.size, ScrollDirection::Horizontal), view.origin);
    view_->setAnchor({0, 0});
    view_->setInnerSize({view.size.width * pageCount, view.size.height});
    for (int page = 0; page < pageCount; ++page) {
        pages_.push_back(addAt(view_, Menu::create(), {view.size.width * page, 0}));
    }

    const float width = windowSize().width;
    Menu* arrows = addChild(Menu::create());
    leftArrow_ = addAt(arrows, makeArrow(false), leftArrow, "leftArrow");
    rightArrow_ = addAt(arrows, makeArrow(true), {width - leftArrow.x, leftArrow.y}, "rightArrow");
    pageLabel_ = addAt(this, pageLabel("1"), {width / 2 - 15_s, labelY}, "pageLabel");
    addAt(this, pageLabel(format("/%d", pageCount)), {pageLabel_->boundingBox().maxX() + 3_s, labelY}, "pageCount")
        ->setAnchor({0, 0.5f});

    view_->setOnScroll([this] { onScroll(); });
    // Nothing has scrolled yet, so the first state is set by hand: the left arrow is dimmed, and
    // with a single page the right one too.
    onScroll();
}

Ref<MenuItem> Pager::makeArrow(bool pointsRight) {
    // Makes a new sprite for each face, since a node can have only one parent.
    const auto image = [=](int opacity) {
        const Ref<Sprite> arrow = picture("coloring_dzan.png");
        arrow->setFlippedX(pointsRight);
        arrow->setOpacity(opacity);
        return arrow;
    };
    const auto arrow = MenuItem::create(image(255), image(kDimmedOpacity), [=, this](MenuItem*) {
        leftArrow_->setEnabled(pointsRight);
        rightArrow_->setEnabled(!pointsRight);
        view_->scrollTo({pointsRight ? -view_->contentSize().width : 0, 0});
    });
    arrow->setDisabledImage(image(kDimmedOpacity));
    return arrow;
}

void Pager::onScroll() {
    // The position falls from 0 as the pages move left. With two pages 256 wide it ends at -256;
    // at -128 both arrows are on and the number stays as it was.
    const float x = view_->innerPosition().x;
    const bool atFirst = x >= 0, atLast = x <= view_->farthestInnerPosition().x;
    leftArrow_->setEnabled(!atFirst);
    rightArrow_->setEnabled(!atLast);
    if (atFirst || atLast) showPageNumber(atFirst ? 1 : pages_.size());
}

void Pager::showPageNumber(int number) {
    // Scrolling reports the same end repeatedly, and without this each report would restart the
    // pulse.
    if (pageLabel_->text() == std::to_string(number)) return;
    pageLabel_->setText(std::to_string(number));
    // A pulse cut short leaves the label partly grown, so it is stopped and reset before the next.
    pageLabel_->stopAllActions();
    pageLabel_->setScale(1);
    pageLabel_->run(act::sequence(act::scaleTo(kPulseSeconds, 1.5f), act::scaleTo(kPulseSeconds, 1)));
}
