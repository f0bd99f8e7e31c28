/*
 * Follows a finger over a set of items and activates the one it leaves from. The menu looks items
 * up with itemAt, both to decide whether a touch is its own and to track the finger, and select
 * moves the pressed look from one item to the next. Each item in turn shows one of up to three
 * image nodes according to its enabled and selected flags.
 */
#include "Engine/Widgets/Menu.h"

#include "Engine/Scene/Director.h"
#include "Engine/Widgets/ImageView.h"

namespace engine {
namespace {

Ref<Node> spriteOf(const std::string& picture) {
    const auto frame = ImageView::findPicture(picture);
    return frame ? Sprite::create(frame.get()) : nullptr;
}

}  // namespace

Ref<MenuItem> MenuItem::create(Ref<Node> normal, Ref<Node> selected, Handler handler) {
    auto item = make<MenuItem>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setHandler(std::move(handler));
    return item;
}

Ref<MenuItem> MenuItem::createFromPictures(const std::string& normal, const std::string& selected, Handler handler) {
    return create(spriteOf(normal), spriteOf(selected), std::move(handler));
}

MenuItem::MenuItem() {
    setAnchor({0.5f, 0.5f});
    setCascadesColor(true);
    setCascadesOpacity(true);
}

void MenuItem::setPictures(const std::string& normal, const std::string& selected, const std::string& disabled) {
    setNormalImage(spriteOf(normal));
    setSelectedImage(spriteOf(selected));
    setDisabledImage(spriteOf(disabled));
}

void MenuItem::setNormalImage(Ref<Node> image) {
    replaceImage(normalImage_, image);
    // Only the normal image gives the item its size; removing it leaves the size as it was.
    if (image) setContentSize(image->contentSize());
}

void MenuItem::replaceImage(Node*& slot, const Ref<Node>& image) {
    if (slot) slot->removeFromParent();
    slot = image ? addPart(image) : nullptr;
    if (image) image->setAnchor({0, 0});
    // Comes last, so that the new image is at once shown or hidden to suit the present state.
    showImage();
}

void MenuItem::showImage() {
    // Disabled goes before selected: a disabled item without an image for that shows the normal
    // one, even while selected.
    Node* special = !enabled_ ? disabledImage_ : selected_ ? selectedImage_ : nullptr;
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) image->setVisible(image == (special ? special : normalImage_));
    }
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showImage();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showImage();
}

void MenuItem::activate() {
    // The handler may drop the last other reference to this item, for instance by taking the menu
    // down.
    const Ref<MenuItem> keepAlive = this;
    // Runs a copy, so the handler may replace itself through setHandler.
    if (auto handler = handler_; handler && enabled_) handler(this);
}

Ref<Menu> Menu::create(const std::vector<Ref<MenuItem>>& items) {
    auto menu = make<Menu>();
    for (const auto& item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setContentSize(windowSize());
    setPlacedByCorner(true);
    setTouchEnabled(true);
}

MenuItem* Menu::itemAt(Vec2 world) const {
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        // Where items overlap, the earlier child wins. Children of other kinds are passed over.
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::arrangeInRow(float gap) {
    // Widths 100 and 60 with a gap of 20 make a total of 180. The row then runs from -90 to 90,
    // with the children at -40 and 60. Those are centres, which suits the anchor of a MenuItem.
    float total = -gap;
    for (const auto& child : children()) total += child->boundingBox().size.width + gap;
    float left = -total / 2;
    for (const auto& child : children()) {
        const float width = child->boundingBox().size.width;
        child->setPosition(left + width / 2, 0);
        left += width + gap;
    }
}

void Menu::select(MenuItem* item) {
    // Staying on the same item changes nothing. The reference is weak, so an item that has been
    // destroyed counts as none.
    if (item == selected_.get()) return;
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (item) item->setSelected(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    select(itemAt(touch.location));
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    // Between items this finds null, which unselects; lifting the finger there activates nothing.
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    // Taken first, because select(nullptr) forgets the item, and held strongly so that it lasts
    // until it is activated.
    const Ref<MenuItem> item = selected_.get();
    Widget::onTouchEnded(touch);
    select(nullptr);
    if (item && isEnabled()) item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    Widget::onTouchCancelled(touch);
    select(nullptr);
}

}  // namespace engine
