// The five-star rating dialog, on the overlay. Three stars are thanked, more lead to the store, fewer to an e-mail.
#pragma once

#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Widgets/Menu.h"

namespace kb {

class RatingBarService {
public:
    /// The overlay's tag for the dialog that was shown last.
    static inline int raingTag = 0;

    /// Asks again and again until the player has given three stars or more.
    static void showRating(float delay) { showRating(isNotNow(), delay); }
    /// Asks only while the remote switch is on, and unless forced only once.
    static void showRating(bool force, float delay);
    /// Whether the player has yet to give three stars or more.
    static bool isNotNow();
    static void closeRating();
};

class RatingBarLayer : public engine::ColorLayer {
public:
    static engine::Ref<RatingBarLayer> create() { return engine::build<RatingBarLayer>(); }
    bool init() override;

    void showLayer();

private:
    static constexpr int kStarCount = 5;

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void addStars();
    void onClickStar(int index);
    void onClickOk();
    void onClickClose();

    Node* panel_ = nullptr;
    engine::Sprite* caption_ = nullptr;
    engine::Menu* stars_ = nullptr;
    int chosen_ = kStarCount - 1;
};

}  // namespace kb
