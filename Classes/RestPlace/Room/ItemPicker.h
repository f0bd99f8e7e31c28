// Choosing from a catalogue: a type button fills the item bar with its shelf, and a tap there or an arrow tries an
// item.
#pragma once

#include <map>

#include "Engine/Graphics/Texture.h"
#include "RestPlace/Room/ItemBar.h"

class ItemPicker {
public:
    /// The type buttons are named by the prefix and a number from 1, and tagged from `firstTag`. Shelves beyond
    /// `buttonCount` are left out. The room and the bar outlive the picker.
    ItemPicker(engine::Node* room, ItemBar& bar, std::vector<Shelf> shelves, const std::string& prefix, int buttonCount,
               int firstTag = 0);
    ItemPicker(const ItemPicker&) = delete;
    ItemPicker& operator=(const ItemPicker&) = delete;
    virtual ~ItemPicker() = default;

    /// Begins, or begins again, with no type selected. What was chosen before is remembered.
    virtual void open();
    void selectType(engine::Widget* button);
    /// Tries that item of the selected type. Without a type, or outside its items, nothing happens.
    void tableBtnCallback(int index);
    /// Tries the next (1) or the previous (-1) item, going round at the ends.
    void step(int direction);
    /// Tries the selected type's chosen item once more.
    void confirm() { tableBtnCallback(chosenItem(selectedType)); }

    /// The first item counts as chosen until another is picked.
    int chosenItem(int type) const { return chosenItems.contains(type) ? chosenItems.at(type) : 0; }

protected:
    virtual void onTypeSelected(int /*type*/) {}
    /// An item of the type has been picked.
    virtual void nextButtonPlay(int /*type*/) {}
    virtual bool slidesItemsIn(int /*type*/) const { return false; }

    int typeCount() const { return static_cast<int>(buttons_.size()); }
    engine::Button& typeButton(int type) const { return *buttons_[type]; }

private:
    static constexpr int kNoType = -1;

    int itemCount() const;
    /// The selected type's items come in from the right once its bar has risen.
    bool waitsToSlideIn() const;
    void raiseBar();
    void reloadBottomBarItem();
    void setTypeButtonEnabled();

    ItemBar& bar_;
    std::vector<Shelf> shelves_;
    /// Every shelf's icons, read and decoded while the room is built, so that a type's first press only shows them.
    std::vector<engine::Ref<engine::Texture>> icons_;
    std::vector<engine::Button*> buttons_;
    int firstTag_;
    int selectedType = kNoType;
    std::map<int, int> chosenItems;
};
