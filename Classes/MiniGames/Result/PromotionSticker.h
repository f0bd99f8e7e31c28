// The strip at the foot of the result page that promotes another of our apps.
#pragma once

#include "Engine/Engine.h"

class PromotionSticker : public engine::Node {
public:
    /// Null when no app is promoted just now. It is empty until `addStickee`.
    static engine::Ref<PromotionSticker> create();
    /// The room that a sticker takes.
    static float height();

    /// Brings the sticker in, and calls back once it stands.
    void addStickee(std::function<void()> onShown);

private:
    void addDecoration(engine::Node* sticker, std::function<void()> onShown);
    void stickeeCallback();

    int type_ = 0;
};
