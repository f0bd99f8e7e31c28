// The picker that leads a child through outfit or makeup: only "Button_1" shows at first, the first pick in each type
// brings in the next button, and a button breathes until it has been tapped.
#pragma once

#include <set>

#include "RestPlace/Room/ItemPicker.h"

class GuidedPicker : public ItemPicker {
public:
    /// `onComplete` hears of the first pick in the last type, once for each opening.
    GuidedPicker(engine::Node* room, ItemBar& bar, std::vector<Shelf> shelves, std::function<void()> onComplete);

    void open() override;

    /// Has the node shrink and swell, over and over.
    static void breathAnimation(engine::Node& node);

private:
    void onTypeSelected(int type) override;
    void nextButtonPlay(int type) override;
    bool slidesItemsIn(int type) const override { return !typeVisited.contains(type); }
    void singleButtonMovein(int type);

    engine::Node* room_;
    std::function<void()> onComplete_;
    /// Those in which an item has been picked.
    std::set<int> typeVisited;
};
