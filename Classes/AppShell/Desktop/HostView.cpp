/*
 * Builds a node tree from a Description and hangs it on the notification scene. The constructor
 * lays out a box and asks createItem for one node per item; buttons and countdowns get a report
 * that calls Java with the view's id and the item's index. A view is found again through the name
 * that nameOf makes from its id, so no separate table is kept. Both show and close end in
 * hideYieldingViews, which works out visibility afresh from the views present.
 */
#include "AppShell/Desktop/HostView.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/NineSlice.h"
#include "Jni/Call.h"
#include "Toolkit/Transitions/NotificationScene.h"

using namespace engine;

namespace {

using Item = HostView::Item;

constexpr int kAboveEverything = std::numeric_limits<int>::max();
constexpr Color kShade = Color::hex(0x432f55).withAlpha(170);
constexpr float kSmallestFont = 6;
/// Of a name's own size.
constexpr float kSmallestNameShare = 0.75f;
constexpr const char* kEllipsis = "\u2026";

std::string nameOf(int id) {
    return "HostView" + std::to_string(id);
}

// Scales both ways by the tighter side, so nothing sticks out: a 200 x 100 node in a 100 x 100 box
// gets min(0.5, 1) = 0.5. A node without width or height keeps its scale, which avoids a division
// by zero.
void fitInto(Node& node, Size box) {
    const Size size = node.contentSize();
    if (size.width > 0 && size.height > 0) node.setScale(std::min(box.width / size.width, box.height / size.height));
}

Action sway(float seconds) {
    // Each swing takes half the period: 2 seconds give one second towards 8 degrees and one
    // towards -8.
    const auto swing = [=](float degrees) { return act::eased(ease::sineInOut, act::rotateTo(seconds / 2, degrees)); };
    return act::forever(act::sequence(swing(8), swing(-8)));
}

Ref<Node> createPanel(const std::string& file, Size size) {
    const auto panel = NineSlice::create(file);
    if (panel) panel->setContentSize(size);
    return panel;
}

Ref<Node> createPicture(const Item& item) {
    const auto picture = Sprite::create(item.content);
    if (!picture) return nullptr;
    fitInto(*picture, item.size);
    if (item.amount > 0) picture->run(sway(item.amount));
    return picture;
}

Ref<Node> createFilm(const Item& item) {
    const auto film = Sprite::create(item.content);
    if (!film) return nullptr;
    // The whole strip is remembered before showFrame narrows the rectangle to one frame.
    const Rect strip = film->textureRect();
    // At least one frame, so that the division and the remainder in showFrame are defined for a
    // count of 0.
    const int frames = std::max(item.number, 1);
    // The film runs the action that holds this lambda, so it captures a bare pointer; a Ref would
    // make the film keep itself alive.
    const auto showFrame = [film = film.get(), strip, frames](int frame) {
        const float width = strip.size.width / frames;
        // In a strip 400 wide with 4 frames, frame 2 starts at 200, and frame 4 wraps round to 0.
        film->setTextureRect({{strip.origin.x + frame % frames * width, strip.origin.y}, {width, strip.size.height}});
    };
    showFrame(0);
    fitInto(*film, item.size);
    // At t = 1 the product equals the count of frames, and the remainder in showFrame turns it
    // into frame 0 instead of a slice beyond the strip.
    const auto play = [=](Node&) -> act::Step { return [=](float t) { showFrame(static_cast<int>(t * frames)); }; };
    // The amount is the time of one frame: 0.1 with 8 frames makes a round of 0.8 seconds.
    if (frames > 1 && item.amount > 0) film->run(act::forever(act::tween(item.amount * frames, play)));
    return film;
}

Ref<Label> createLabel(const Item& item) {
    const auto label = Label::create(item.content, "Fonts/Default.ttf", item.amount);
    label->setTextColor(Color::hex(item.number));
    label->setAlignment(TextAlignment::Center);
    // Only the width is fixed; fits then compares the height that the wrapped text comes to.
    label->setBox({item.size.width, 0});
    return label;
}

bool fits(const Label& label, Size box) {
    return label.contentSize().height <= box.height;
}

// Goes down in whole steps and stops once the size is no longer above the smallest: from 10 with a
// smallest of 7.5 it can go 9, 8, 7. The text may still be too tall afterwards, which is why
// createName checks again.
void shrinkUntilItFits(Label& label, Size box, float smallest) {
    while (!fits(label, box) && label.fontSize() > smallest) label.setFontSize(label.fontSize() - 1);
}

Ref<Node> createText(const Item& item) {
    const auto label = createLabel(item);
    shrinkUntilItFits(*label, item.size, kSmallestFont);
    return label;
}

/// Where each character of a UTF-8 text begins, and its end.
std::vector<size_t> characterStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); ++at) {
        // Bytes of the form 10xxxxxx continue a character and are passed over. A one-byte
        // character followed by a two-byte one gives 0, 1 and the end, 3.
        if ((static_cast<unsigned char>(text[at]) & 0xc0) != 0x80) starts.push_back(at);
    }
    starts.push_back(text.size());
    return starts;
}

/// The longest beginning of the text that fits with an ellipsis after it.
void cutToFit(Label& label, Size box) {
    const std::string text = label.text();
    const std::vector<size_t> starts = characterStarts(text);
    // A binary search over the number of characters: kept counts as fitting and tooMany as not.
    // The full count can start as tooMany because the caller comes here only when the whole text
    // does not fit. With 8 characters the first try is 4, then 6 or 2. If no try fits, kept stays
    // 0 and the ellipsis stands alone.
    size_t kept = 0;
    size_t tooMany = starts.size() - 1;
    while (tooMany - kept > 1) {
        const size_t tried = (kept + tooMany) / 2;
        label.setText(text.substr(0, starts[tried]) + kEllipsis);
        (fits(label, box) ? kept : tooMany) = tried;
    }
    // The last try may have been one that did not fit, so the text is set once more from kept.
    label.setText(text.substr(0, starts[kept]) + kEllipsis);
}

/// A name from elsewhere keeps a size that can be read, and is cut with an ellipsis to its box.
Ref<Node> createName(const Item& item) {
    const auto label = createLabel(item);
    shrinkUntilItFits(*label, item.size, item.amount * kSmallestNameShare);
    if (!fits(*label, item.size)) cutToFit(*label, item.size);
    return label;
}

Ref<Node> createButton(const Item& item, std::function<void()> report) {
    const auto button = Button::create(item.content);
    // Without a picture the button takes the item's size, so there is still an area to tap.
    if (item.content.empty()) button->setContentSize(item.size);
    fitInto(*button, item.size);
    button->setOnClick([report = std::move(report)] {
        audio::playEffect("sound/touch.mp3");
        report();
    });
    return button;
}

/// A bar that fills from the left, in the game's time, over a faint copy of itself.
Ref<Node> createCountdown(const Item& item, std::function<void()> report) {
    const auto track = createPanel(item.content, item.size);
    if (!track) return nullptr;
    track->setOpacity(70);
    // Starts as a square as wide as the bar is high and is widened from there. For a 200 x 20 item
    // the width is 20 at t = 0, 110 at t = 0.5 and 200 at t = 1.
    Node* bar = track->addChild(createPanel(item.content, {item.size.height, item.size.height}));
    bar->setAnchor({0, 0});
    const auto fill = [full = item.size](Node& node) -> act::Step {
        return [&node, full](float t) { node.setContentSize({std::lerp(full.height, full.width, t), full.height}); };
    };
    bar->run(act::sequence(act::tween(item.amount, fill), act::call(std::move(report))));
    return track;
}

}  // namespace

void HostView::show(const Description& description) {
    NotificationScene::getInstance()->addChild(make<HostView>(description), kAboveEverything);
    // Has to follow addChild, since it learns from the scene's children whether a modal view is
    // open.
    hideYieldingViews();
}

void HostView::close(int id) {
    // An id without an open view is passed over, so closing twice does no harm.
    if (Node* view = NotificationScene::getInstance()->childByName(nameOf(id))) view->removeFromParent();
    hideYieldingViews();
}

void HostView::hideYieldingViews() {
    // All views are gathered first, because one modal view anywhere among them decides for every
    // yielding one.
    std::vector<HostView*> views;
    for (const Ref<Node>& child : NotificationScene::getInstance()->children()) {
        if (auto* view = dynamic_cast<HostView*>(child.get())) views.push_back(view);
    }
    const bool modalIsOpen = std::ranges::any_of(views, &HostView::modal_);
    for (HostView* view : views) {
        if (view->yields_) view->setVisible(!modalIsOpen);
    }
}

HostView::HostView(const Description& description)
    : id_(description.id), modal_(description.modal), yields_(description.yields) {
    setName(nameOf(id_));
    if (description.modal) addChild(ColorLayer::create(kShade));

    Node* box = addChild(Node::create());
    box->setContentSize(description.size);
    box->setAnchor(description.pin);
    box->setPosition(windowSize().at(description.pin));
    fitInto(*box, windowSize());
    // fitInto can also enlarge, so the scale is capped at 1: an 800 x 600 view shrinks to 0.5 in a
    // 400 x 600 window but keeps its design size in a larger one.
    const float fullScale = std::min(box->scale(), 1.f);
    box->setScale(fullScale * 0.8f);
    box->run(act::eased(ease::backOut, act::scaleTo(0.2f, fullScale)));

    // The index advances even for an item whose node could not be made, so Java is told the
    // position in the list it sent.
    for (int index = 0; const Item& item : description.items) {
        const auto node = createItem(item, index++);
        if (!node) continue;
        node->setName(item.name);
        // Items measure down from the top and nodes up from the bottom: in a view 300 high, a y of
        // 40 becomes 260.
        box->addChild(node)->setPosition(item.center.x, description.size.height - item.center.y);
    }
    // A modal view takes touches anywhere in the window, another only those inside its box, so the
    // game around it can still be played.
    const auto takes = [this, box](const Touch& touch) {
        return isVisible() && (modal_ || box->containsWorldPoint(touch.location));
    };
    addTouchListener({.began = takes, .swallows = true});
}

Ref<Node> HostView::createItem(const Item& item, int index) const {
    // Copies the id and index instead of holding the view, so the callback does not depend on the
    // view's lifetime.
    const auto report = [id = id_, index] { jni::call("com/lumora/kelbra/desktop/View", "onItem", id, index); };
    switch (item.kind) {
        case Kind::Panel:
            return createPanel(item.content, item.size);
        case Kind::Picture:
            return createPicture(item);
        case Kind::Film:
            return createFilm(item);
        case Kind::Text:
            return createText(item);
        case Kind::Name:
            return createName(item);
        case Kind::Button:
            return createButton(item, report);
        case Kind::Countdown:
            return createCountdown(item, report);
    }
    return nullptr;
}
