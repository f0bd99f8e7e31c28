/*
 * Runs the two ways of picking a colour or stamp: a strip of recent values and a sliding board of
 * the whole catalogue. A touched item goes to choose, which updates the selection and then reports
 * the index. The public setters change the selection without reporting, so an owner can pass a
 * choice from one control to the other without starting a loop. The strip's items stay where they
 * are, and only the values they show move along.
 */
#include "Coloring/Page/Boards.h"

#include "Coloring/Common/Pieces.h"

using namespace engine;
using namespace PictorDraw;

namespace {

constexpr char kCheck[] = "coloring_xxzg.png";
constexpr Color kStripStampPaper(103, 135, 8);
constexpr Color kBoardStampPaper(112, 90, 0);
constexpr float kPenSwapSeconds = 0.4f;
constexpr float kSlideSeconds = 2.f / 15;
constexpr float kTabPressScale = 1.2f;
constexpr int kColumns = 6;
/// A strip's item carries the value that it shows, and a board's cell its index, beyond these.
constexpr int kFirstRecentTag = 100;
constexpr int kFirstCellTag = 10000;

void wearPicture(Node* board, const char* file) {
    const Ref<Sprite> sprite = picture(file);
    // The board takes the picture's size, so this has to come before anything is placed by that
    // size.
    board->setContentSize(sprite->contentSize());
    addAt(board, sprite, board->contentSize().center());
}

/// A crayon or a can, sunk into the strip; the selected one stands higher and is checked.
Ref<Node> penImage(const char* tinted, const char* outline, float sunk, bool selected) {
    const Ref<Node> pen = stack({PDChangeColorMenuItem::tintedLayer(tinted), picture(outline)});
    // An unselected pen is lowered by `sunk`; a selected one stands 10_s higher than that.
    if (!selected) return stack({shifted(pen, {0, -sunk})});
    return stack({shifted(pen, {0, 10_s - sunk}), shifted(picture(kCheck), {10_s, -3_s})});
}

/// A square of a colour, on which a stamp may lie; a selected stamp is `widening` wider than the square.
Ref<Node> cellImage(Color color, std::optional<int> stamp, bool selected, float widening = 0) {
    const Ref<Node> frame = picture("coloring_tss.png");
    Nodes layers{picture("coloring_tsy.png", color), frame};
    if (stamp) {
        // An unselected stamp is 5_s narrower than the frame, and a selected one is wider by
        // `widening`.
        const float width = frame->contentSize().width + (selected ? widening : -5_s);
        layers.push_back(PDChangeColorMenuItem::stampLayer(fittedToWidth(stampPicture(*stamp), width)));
    }
    if (selected) layers.push_back(picture(kCheck));
    return stack(layers);
}

Ref<MenuItem> tabItem(const char* frame, const char* icon, float iconRise, std::function<void()> onTap) {
    const auto tab = [=] { return stack({picture(frame), shifted(picture(icon), {0, iconRise})}); };
    // The resting image gets a box as large as the pressed one, 1.2 times the frame, so both take
    // up the same room.
    const Size size = picture(frame)->contentSize() * kTabPressScale;
    return MenuItem::create(stack(size, {tab()}), scaled(tab(), kTabPressScale), [onTap](MenuItem*) { onTap(); });
}

}  // namespace

RecentStrip::RecentStrip(std::vector<int> recent, ColoringChoiceHandler onChoice)
    : recent_(std::move(recent)), onChoice_(std::move(onChoice)) {
    wearPicture(this, "coloring/ui/coloring_xlt.png");
}

Menu* RecentStrip::addRow(const std::string& name, const ImageMaker& image, float gap, Vec2 position) {
    Menu* menu = addAt(this, Menu::create(), position);
    std::vector<Item*>& row = rows_.emplace_back();
    for (int i = 0; i < std::ssize(recent_); ++i) {
        // The handler keeps the position and not the value, because a new value shifts the others
        // along. The value is looked up at the touch.
        const auto item = Item::create(image(recent_[i], false), image(recent_[i], true), [=, this] { choose(i); });
        row.push_back(addAt(menu, item, {}, name + std::to_string(i)));
    }
    menu->arrangeInRow(gap);
    return menu;
}

void RecentStrip::choose(int position) {
    makeCurrent(recent_[position]);
    report(onChoice_, current());
}

void RecentStrip::makeCurrent(int value) {
    // With {7, 3, 10, 13, 15}, value 20 gives {20, 7, 3, 10, 13} and position 0. Value 10 in the
    // first list only moves the selection to position 2, with no reordering. Dropping one for each
    // that comes in keeps the list as long as the rows of items.
    const bool isNew = std::ranges::count(recent_, value) == 0;
    if (isNew) {
        recent_.pop_back();
        recent_.insert(recent_.begin(), value);
    }
    position_ = std::ranges::find(recent_, value) - recent_.begin();
    refresh(isNew);
}

void RecentStrip::refresh(bool redraw) {
    for (const std::vector<Item*>& row : rows_) {
        for (int i = 0; i < std::ssize(row); ++i) {
            // showValue is pure virtual in this class, so its constructor can't call refresh. Each
            // derived strip does so at the end of its own, when its rows exist.
            if (redraw) showValue(*row[i], recent_[i]);
            row[i]->setTag(kFirstRecentTag + recent_[i]);
            i == position_ ? row[i]->selected() : row[i]->unselected();
        }
    }
}

ColoringCommonColorBoard::ColoringCommonColorBoard(ColoringChoiceHandler onChoice)
    : RecentStrip({kFirstColor, 3, 10, 13, 15}, std::move(onChoice)) {
    // Neither image maker uses the value: the pens come without their colours, and the full
    // refresh below tints them.
    const auto crayon = [](int, bool selected) {
        return penImage("coloring_lbd.png", "coloring_lb.png", 30_s, selected);
    };
    const auto can = [](int, bool selected) {
        return penImage("coloring_suys.png", "coloring_suyd.png", 22_s, selected);
    };
    crayons_ = addRow("crayon", crayon, 20_s, rowPlace(true));
    cans_ = addRow("can", can, 14_s, rowPlace(false));
    refresh();
}

Vec2 ColoringCommonColorBoard::rowPlace(bool shown) const {
    const Vec2 center = contentSize().center();
    // The hidden row lies mirrored below the strip's lower edge: in a strip 60 high, the rows
    // stand at 30 and -30.
    return {center.x + 27_s, shown ? center.y : -center.y};
}

void ColoringCommonColorBoard::setPenType(ColorinFillPenType type) {
    const Menu* wanted = type == ColorinFillPenType::Crayon ? crayons_ : cans_;
    for (Menu* row : {crayons_, cans_}) {
        // A quick second switch may come while the rows still move, so the old moves are dropped
        // before both rows get new targets.
        row->stopAllActions();
        row->run(act::moveTo(kPenSwapSeconds, rowPlace(row == wanted)));
    }
}

void ColoringCommonColorBoard::showValue(Item& item, int value) const {
    item.setColor(resources().getUsedColorAtIndex(value));
}

ColoringComStampBoard::ColoringComStampBoard(ColoringChoiceHandler onChoice)
    : RecentStrip({0, 1, 2, 3, 4}, std::move(onChoice)) {
    // Until a new stamp comes in, the selected one is 4 units wider than its square, not 4 layout units.
    const auto cell = [](int stamp, bool selected) { return cellImage(kStripStampPaper, stamp, selected, 4); };
    addRow("recentStamp", cell, 1, contentSize().center() + Vec2(26_s, -2_s));
    // The cells were built with their stamps, so only tags and selection are left to set.
    refresh(false);
}

ColoringColorSelectBoard::ColoringColorSelectBoard(ColoringChoiceHandler onChoice, ColorSelectBoardType type)
    : onChoice_(std::move(onChoice)) {
    const bool forStamps = type == ColorSelectBoardType::Stamps;
    // The size set here is what the tab, the cells and the peeking height are worked out from.
    wearPicture(this, "coloring/ui/coloring_zkbg.png");
    Menu* menu = addChild(Menu::create());
    addTab(menu, forStamps);
    addCells(menu, forStamps);
    // The same value that the matching strip starts with: stamp 0 or colour 7.
    setCurColor(forStamps ? 0 : ColoringCommonColorBoard::kFirstColor);
    setPositionY(peekingY());
}

void ColoringColorSelectBoard::addTab(Menu* menu, bool forStamps) {
    const char* icon = forStamps ? "coloring_gdic.png" : "coloring_ysic.png";
    const auto open = tabItem("coloring_sqic.png", icon, -10, [this] { openWithAnim(); });
    const auto close = tabItem("coloring_sqxic.png", icon, 10_s, [this] { closeWithAnim(); });
    // Half the tab's size turns the corner into the tab's middle: its left edge meets the board's,
    // and its top rises 2_s above it. Both tabs share the spot, and one is visible at a time.
    const Vec2 half = open->contentSize().center();
    const Vec2 corner(half.x, contentSize().height - half.y + 2_s);
    openItem_ = addAt(menu, open, corner, "openTab");
    closeItem_ = addAt(menu, close, corner, "closeTab");
    showCloseTab(false);
}

void ColoringColorSelectBoard::addCells(Menu* menu, bool forStamps) {
    const int count = forStamps ? resources().getStampFiles().size() : resources().getUsedColors().size();
    for (int i = 0; i < count; ++i) {
        const auto image = [=](bool selected) {
            return forStamps ? cellImage(kBoardStampPaper, i, selected)
                             : cellImage(resources().getUsedColorAtIndex(i), std::nullopt, selected);
        };
        const auto cell = PDChangeColorMenuItem::create(image(false), image(true), [=, this] { choose(i); });
        const Size size = cell->contentSize();
        // Cells run row by row from the top, six to a row: cell 8 is in column 2 of row 1, so it
        // lies two cells and gaps to the right and one down. Adding half a cell then gives its
        // middle.
        const Vec2 topLeft(1_s + (size.width + 1) * (i % kColumns),
                           contentSize().height - 76_s - (size.height + 1) * (i / kColumns));
        cells_.push_back(addAt(menu, cell, topLeft + size.at({0.5f, -0.5f}), format("cell%d", i)));
        cell->setTag(kFirstCellTag + i);
    }
}

void ColoringColorSelectBoard::setCurColor(int index) {
    // An index outside the board leaves no cell selected.
    for (int i = 0; i < std::ssize(cells_); ++i) i == index ? cells_[i]->selected() : cells_[i]->unselected();
}

void ColoringColorSelectBoard::choose(int index) {
    // The board is marked and closing before the report, so a handler that calls setCurColor with
    // the same index changes nothing.
    setCurColor(index);
    closeWithAnim();
    report(onChoice_, index);
}

void ColoringColorSelectBoard::showCloseTab(bool shown) {
    closeItem_->setVisible(shown);
    openItem_->setVisible(!shown);
}

void ColoringColorSelectBoard::openWithAnim() {
    showCloseTab(true);
    const auto pose = [this](float y, float stretch) {
        return act::together(act::moveTo(kSlideSeconds, {position().x, y}), act::scaleTo(kSlideSeconds, 1, stretch));
    };
    stopAllActions();
    // The board overshoots to 10 while stretched by a tenth, dips to -5 and settles at 0. Three
    // steps of 2/15 second take 0.4 seconds.
    run(act::sequence(act::eased(ease::in(1.5f), pose(10, 1.1f)), pose(-5, 1),
                      act::eased(ease::out(1.5f), pose(0, 1))));
}

void ColoringColorSelectBoard::closeWithAnim() {
    showCloseTab(false);
    slideTo(peekingY());
}

void ColoringColorSelectBoard::slideTo(float y) {
    stopAllActions();  // Moves add up, so one that is under way would leave the board astray.
    // Stopping the opening halfway can leave the board stretched, and the slide itself moves it
    // without touching the scale.
    setScaleY(1);
    run(act::eased(ease::inOut(1.8f), act::moveTo(kSlideSeconds, {position().x, y})));
}

float ColoringColorSelectBoard::peekingY() const {
    // Leaves the top 61_s of the board above the parent's lower edge: a board 400_s high goes to
    // -339_s.
    return 61_s - contentSize().height;
}
