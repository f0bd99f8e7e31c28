// The pop-up that offers locked tools: for diamonds, for the gift-box game and, while one is ready, for a video.
// Its veil takes every touch, so a layout puts it behind the buttons of the top bar. The scene wires the diamond and
// gift buttons, and hears of a watched video through `VXIAPScene::videoUnlockToolBegan`.
#pragma once

#include "Engine/Scene/Layer.h"
#include "Toolkit/Base/LayoutBacked.h"

class ToolUnlockLayer : public kb::LayoutBacked<ToolUnlockLayer, engine::Layer> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/UICommon/ToolUnlockLayer/ToolUnlockLayer.csb";

    ToolUnlockLayer() { answerClicks({{"videoCallback", &ToolUnlockLayer::videoCallback}}); }

    engine::Button* getDiamondButton() { return find<engine::Button>("unlockByDiamonds"); }
    engine::Button* getGiftButton() { return find<engine::Button>("unlockByGift"); }
    void setDiamondOffer(const std::string& text, int price, const std::string& icon);
    void setToolIcon(const std::string& icon);

    void show();
    void hide();
    /// From `show` until `hide`.
    bool isOpen() const { return open_; }

private:
    void refreshVideoOffer();
    void videoCallback();

    bool open_ = false;
};
