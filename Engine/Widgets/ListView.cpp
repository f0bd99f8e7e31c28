/*
 * Lines children up in slots along the scroll axis, and builds paging on top of that. The list
 * measures its children to size the inner node and then places them; the page view makes each slot
 * as large as the view, so that page numbers and inner positions convert into each other by the
 * view's width.
 */
#include "Engine/Widgets/ListView.h"

namespace engine {
namespace {

/// The share of a page by which a swipe must carry the content to turn it.
constexpr float kTurningShare = 0.2f;

}  // namespace

Ref<ListView> ListView::create(Size viewSize, ScrollDirection direction) {
    return make<ListView>(viewSize, direction);
}

void ListView::addItem(Ref<Node> item) {
    addChild(item);
    arrange();
}

void ListView::setItemGap(float gap) {
    gap_ = gap;
    arrange();
}

void ListView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    arrange();
}

void ListView::arrange() {
    const bool across = direction() == ScrollDirection::Horizontal;
    const auto lengthOf = [&](const Node& item) { return across ? slotSize(item).width : slotSize(item).height; };
    // Starting one gap short leaves gaps only between items: three of length 50 with a gap of 10
    // give -10 + 3 * 60 = 170.
    float total = -gap_;
    for (const auto& item : children()) total += lengthOf(*item) + gap_;
    // Must precede the placing below, which reads the inner size. That may exceed the total, since
    // it is at least the view's size; the 0 across the axis becomes the view's own extent.
    setInnerSize(across ? Size(total, 0) : Size(0, total));

    float start = 0;
    for (const auto& item : children()) {
        const Size slot = slotSize(*item);
        const Size spare(innerSize().width - slot.width, innerSize().height - slot.height);
        const Vec2 corner = across ? Vec2(start, spare.height / 2) : Vec2(spare.width / 2, spare.height - start);
        // Shifts the item by the distance from its box's corner to the wanted one, so its anchor
        // and scale do not matter.
        item->setPosition(item->position() + corner - item->boundingBox().origin);
        start += lengthOf(*item) + gap_;
    }
}

Ref<PageView> PageView::create(Size viewSize) {
    return make<PageView>(viewSize);
}

void PageView::setCurrentPage(int page) {
    // Pages added since the last arranging must count in the inner size, or positionOf would clamp
    // them away.
    arrange();
    setInnerPosition(positionOf(page));
}

void PageView::scrollToPage(int page) {
    arrange();
    scrollTo(positionOf(page));
}

int PageView::pageAt(Vec2 position) const {
    const float width = contentSize().width;
    // The content moves left as pages go up: in a view 300 wide, x -460 gives 1.53 and so page 2.
    return width > 0 ? std::lround(-withinBounds(position).x / width) : 0;
}

Vec2 PageView::positionOf(int page) const {
    return withinBounds({-page * contentSize().width, 0});
}

void PageView::watchBegan(const Touch& touch) {
    ListView::watchBegan(touch);
    // Kept from before the drag, as currentPage may change while the finger moves.
    grabbedPage_ = currentPage();
}

Vec2 PageView::restingPosition(Vec2 thrownTo) const {
    const float carried = positionOf(grabbedPage_).x - thrownTo.x;
    // In a view 300 wide the limit is 60. From page 1, at -300, a throw to -340 carries 40 and
    // falls back, while one to -380 carries 80 and goes to page 2. However far the throw, it turns
    // one page at most, and positionOf holds it at the first or last.
    if (std::abs(carried) < kTurningShare * contentSize().width) return positionOf(grabbedPage_);
    return positionOf(grabbedPage_ + (carried > 0 ? 1 : -1));
}

}  // namespace engine
