// The bar along the bottom of a room, which scrolls sideways and has a button for each item of a shelf.
#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "RestPlace/Room/Shelf.h"

class ItemBar {
public:
    /// Takes charge of the room's "BottomBarPanel". `itemHeight` is where the buttons sit, as a share of its height.
    ItemBar(engine::Node* room, const std::string& layoutFile, float itemHeight);

    // Each movement is a timeline of its own, which runs to its end beside any other: a bar sent down while it rises
    // still hears that it has risen.
    void raise(std::function<void()> then = {});
    void lower(std::function<void()> then = {});
    /// Shows or hides the bar, and leaves its movements running.
    void show();
    void hide();

    /// Replaces the buttons, and keeps the scroll position as far as the new ones reach.
    void fill(const std::vector<ShelfItem>& items, const std::function<void(int index)>& onTap);

    /// Puts the items out of sight on the right, from where `slideItemsIn` fetches them.
    void parkItems();
    void slideItemsIn();

private:
    void play(const std::string& animation, std::function<void()> then);
    engine::Ref<engine::Button> makeButton(const ShelfItem& item) const;
    engine::Vec2 placeOf(int index) const;

    engine::Node* panel_;
    engine::ScrollView* itemScrollView;
    std::string layoutFile_;
    std::vector<engine::Button*> itemButtons;
    float itemCellWidth;
    float itemHeight_;
};
