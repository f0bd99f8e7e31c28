// The pop-up over the shelf that lists a book's cards. Choosing one opens its coloring page.
#pragma once

#include "Coloring/Books/CRPopLayer.h"
#include "Coloring/Books/Pager.h"
#include "Coloring/ResourcesLoader.h"

class ColorinCardsScene : public CRPopLayer {
public:
    static engine::Ref<ColorinCardsScene> create(const PictorDraw::Book& book) {
        return engine::make<ColorinCardsScene>(book);
    }
    explicit ColorinCardsScene(const PictorDraw::Book& book);

private:
    void addCards();
    void addHeading();
    engine::Ref<engine::MenuItem> makeCardItem(int index);
    void open();
    void cardSelectedCallback(int index);
    void menuCloseCallback();
    int bookColor() const { return (book_.id - 1) % kBookColorCount; }

    PictorDraw::Book book_;
    /// Carries all but the veil, and grows and shrinks with it.
    Node* holder_;
    Pager* pager_ = nullptr;
};
