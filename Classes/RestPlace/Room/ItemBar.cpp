/*
 * Lays a shelf's items out as a row of buttons in a scroll view, and moves the panel around it by
 * timelines from the room's layout. A caller fills the bar, may park the items out of sight,
 * raises the bar and then slides them in.
 */
#include "RestPlace/Room/ItemBar.h"

#include "Toolkit/Base/Screen.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr int kCellsInView = 4;
constexpr float kTallestButton = 70;
constexpr float kSlideInSeconds = 1;
constexpr int kSwatchGlossTag = 1206;

void makeSwatch(Button& button, Color color) {
    button.setColor(color);
    Node* gloss = button.addChild(Sprite::create("Images/restplace/photo/ui_bgsl_15.png"), 0, kSwatchGlossTag);
    if (gloss) gloss->setPosition(button.contentSize().center());
}

}  // namespace

// The cell width is a quarter of the panel's, so panel_ must be initialised first, as its place in
// the class ensures. A panel 640 wide gives cells of 160, with button 0 centred at 80 and button 2
// at 400.
ItemBar::ItemBar(Node* room, const std::string& layoutFile, float itemHeight)
    : panel_(kb::find(room, "BottomBarPanel")),
      itemScrollView(kb::find<ScrollView>(panel_, "ScrollView_2")),
      layoutFile_(layoutFile),
      itemCellWidth(panel_->contentSize().width / kCellsInView),
      itemHeight_(itemHeight) {}

void ItemBar::raise(std::function<void()> then) {
    play("showBottomBarUp", std::move(then));
}

void ItemBar::lower(std::function<void()> then) {
    play("showBottomBarDown", std::move(then));
}

void ItemBar::show() {
    panel_->setVisible(true);
}

void ItemBar::hide() {
    panel_->setVisible(false);
}

void ItemBar::play(const std::string& animation, std::function<void()> then) {
    kb::playTimeline(panel_, layoutFile_, animation, std::move(then));
}

void ItemBar::fill(const std::vector<ShelfItem>& items, const std::function<void(int index)>& onTap) {
    // The list is emptied as the old buttons leave the tree, so no pointer to a removed button
    // stays in it.
    for (Button* button : std::exchange(itemButtons, {})) button->removeFromParent();
    for (int index = 0; index < std::ssize(items); ++index) {
        Button* button = itemButtons.emplace_back(itemScrollView->addChild(makeButton(items[index]), 0, index));
        button->setPosition(placeOf(index));
        button->setOnClick([onTap, index] { onTap(index); });
    }
    itemScrollView->setInnerSize({itemCellWidth * items.size(), itemScrollView->contentSize().height});
    // The offset runs from 0 at the left end down to a negative limit. If that limit is -320, an
    // old offset of -500 becomes -320, while -100 stays.
    itemScrollView->setInnerPosition(
        {std::clamp(itemScrollView->innerPosition().x, itemScrollView->farthestInnerPosition().x, 0.f), 0});
}

Ref<Button> ItemBar::makeButton(const ShelfItem& item) const {
    const Ref<Button> button = Button::create(item.icon, "", item.icon);
    kb::KBUIHelper::fixNodeWithContentMode(button, Size(itemCellWidth, kTallestButton * sizeScale),
                                           kb::KBUIHelper::ContentMode::AspectFit);
    if (item.tint) makeSwatch(*button, *item.tint);
    return button;
}

Vec2 ItemBar::placeOf(int index) const {
    return {itemCellWidth * (index + 0.5f), itemScrollView->contentSize().height * itemHeight_};
}

// Shifts the row right by its whole current width, beyond the usual limit of 0. Since fill clamps
// the offset back to 0 and changes that width, parking has to be repeated after a fill.
void ItemBar::parkItems() {
    itemScrollView->setInnerPosition({itemScrollView->innerSize().width, 0});
}

void ItemBar::slideItemsIn() {
    itemScrollView->scrollToLeft(kSlideInSeconds);
}
