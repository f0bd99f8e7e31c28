// A shell game that a scene offers as a free way to open something: the gift goes into one of three boxes, the boxes
// spin, and the player picks one. A scene's layout embeds it; it stays hidden until `show`.
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Layer.h"
#include "Toolkit/Base/LayoutBacked.h"

class GiftBoxLayerDelegate {
public:
    virtual ~GiftBoxLayerDelegate() = default;
    /// The right box was tapped.
    virtual void GiftBoxLayerComplete() = 0;
    /// The done button was tapped after that.
    virtual void GiftBoxLayerDone() {}
};

class GiftBoxLayer : public kb::LayoutBacked<GiftBoxLayer, engine::Layer> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/AdModule/GiftBox/GiftBoxLayer.csb";

    GiftBoxLayer();

    GiftBoxLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(GiftBoxLayerDelegate* delegate) { delegate_ = delegate; }
    /// Runs once the layer has closed, won or not.
    const std::function<void()>& getHideEndCallback() const { return hideEnd_; }
    void setHideEndCallback(std::function<void()> callback) { hideEnd_ = std::move(callback); }
    /// The placement of the interstitial that may follow a result.
    const std::string& getGiftToken() const { return giftToken_; }
    void setGiftToken(const std::string& token) { giftToken_ = token; }
    engine::Button* getCloseButton() { return find<engine::Button>("closeButton"); }

    void setText(const std::string& text);
    /// Hides this picture in place of the key.
    void setGiftTexture(const std::string& path);
    /// Makes room for the banner, or takes it back.
    void showAD(bool show);

    void show();
    void hide();
    /// From the end of a spin until the next tap.
    bool isWaitingForTap() const { return canTap_; }

private:
    void onEnter() override;
    void listenToBoxes();
    void loadTimeline();
    engine::Node* box(int tag);
    engine::Sprite* part(int tag, const char* name);
    void showBoxes(const char* picture);
    void stopGame();

    void randGift();
    int randRotate();
    void refresh();
    void playGiftIn();
    void playRotate();
    void onRotateEnd() { canTap_ = true; }
    bool onBoxTouched(int tag, const engine::Touch& touch);
    void playGiftOut();
    void showResult();

    void doneCallback();
    void retryCallback();

    GiftBoxLayerDelegate* delegate_ = nullptr;
    std::function<void()> hideEnd_;
    engine::Ref<engine::Timeline> timeline_;
    std::string giftToken_;
    int keyBox_ = 1;
    int tries_ = 0;
    bool canTap_ = false;
    bool won_ = false;
};
