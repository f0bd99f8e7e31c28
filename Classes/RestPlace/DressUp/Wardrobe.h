// The girl's own clothes, as the dress-up room and the photo studio offer them.
#pragma once

#include "Engine/Scene/Node.h"
#include "RestPlace/Girl/CharactorInterfaces.h"
#include "RestPlace/Room/Shelf.h"

class Wardrobe {
public:
    static constexpr char kPlace[] = "Dressup";
    static constexpr int kGirlTag = 111;

    DressUpCharactorInterface* getDressUpCharactor() const { return girl_; }
    void setDressUpCharactor(DressUpCharactorInterface* girl) { girl_ = girl; }

    /// Adds the girl to the panel, in her stored outfit, and starts her entrance.
    void bringGirlIn(engine::Node& panel);
    /// Whatever is tried from them is stored at once, with or without a girl. They must not outlive the wardrobe.
    std::vector<Shelf> stockShelves();
    /// Stores a whole outfit, given each type's item by its index, and dresses her in it.
    void settleOn(const std::function<int(int type)>& chosenItem);

private:
    void reloadCharactor(const DressUpItem& item);

    DressUpCharactorInterface* girl_ = nullptr;
};
