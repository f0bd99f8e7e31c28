// What the shelf and the card pop-up share: pages of four items that scroll sideways, with two arrows and "1/2".
#pragma once

#include "Engine/Engine.h"
#include "Toolkit/Widgets/Sticker.h"

/// The book colours, which repeat along the shelf.
constexpr int kBookColorCount = 6;

engine::Ref<kb::Sticker> createBookTitle(int colorIndex, const std::string& title);
/// A picture in a larger box, which it fills while it is pressed.
engine::Ref<engine::MenuItem> createBackItem(const char* frame, std::function<void()> onTap);

class Pager : public engine::Node {
public:
    static constexpr int kItemsPerPage = 4;

    /// The pages lie in `view`. The left arrow stands at `leftArrow` and the right one opposite.
    Pager(const engine::Rect& view, int itemCount, engine::Vec2 leftArrow, float labelY);

    engine::ScrollView* view() const { return view_; }
    /// The menu of the page that the item of that index belongs on.
    engine::Menu* pageOf(int index) const { return pages_[index / kItemsPerPage]; }

private:
    engine::Ref<engine::MenuItem> makeArrow(bool pointsRight);
    void onScroll();
    void showPageNumber(int number);

    engine::ScrollView* view_;
    std::vector<engine::Menu*> pages_;
    engine::MenuItem* leftArrow_;
    engine::MenuItem* rightArrow_;
    engine::Label* pageLabel_;
};
