// The shelf of coloring books, where the activity starts. It is pushed, and the display scene at its end pops.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Engine/Scene/Scene.h"

class ColorinBooksScene : public VXIAPScene {
public:
    static constexpr char kHandBookTitle[] = "Coloring Book";
    /// Of the slide between the shelf and a coloring page.
    static constexpr float kPageTurnSeconds = 0.25f;

    static engine::Ref<engine::Scene> scene();
    static engine::Ref<ColorinBooksScene> create() { return engine::build<ColorinBooksScene>(); }
    bool init() override;

private:
    void onEnter() override;
    void addBooks();
    void addBar();
    void drawCardsAhead();
    engine::Vec2 placeOfBook(int position) const;
    void bookSelectedCallback(int position);
    void leave();

    std::vector<engine::Ref<engine::Node>> cardsAhead_;
};
