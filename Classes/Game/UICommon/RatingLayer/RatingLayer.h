// The five-star pop-up after a level. It comes back until the player has given stars or ticked its box.
#pragma once

#include <map>

#include "Toolkit/Toolkit.h"

namespace kb {

class RatingLayer : public LayoutBacked<RatingLayer, engine::Layer> {
public:
    static constexpr char kLayout[] = "Ccs/CommonUI/RatingLayer.csb";

    /// Null when the player or the remote switch has turned the pop-up off.
    static engine::Ref<RatingLayer> layerWithCSLoader();

    /// The pop-up removes itself after calling back.
    void initAndOpen(std::function<void()> onClose);

private:
    void bindStars();
    void fixLanguageSprite();
    void onClickButtonStar(int count);
    void onClickButtonCheck();
    void onClickButtonClose();
    void actOnStars();

    std::map<int, engine::Button*> stars_;
    std::function<void()> onClose_;
    bool showAgain_ = true;
    int chosenStars_ = 0;
};

}  // namespace kb
