// A modal treasure chest: closed, it shakes and offers a video or the arcade; opened, a prize rises out of it.
// Its owner binds the buttons.
#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Widgets/Button.h"

class NurseGuideLayer;

class BoxLayerDelegate {
public:
    virtual ~BoxLayerDelegate() = default;
    virtual void boxFinished(bool opened) = 0;
};

class BoxLayer : public engine::Layer {
public:
    static engine::Ref<BoxLayer> create() { return engine::build<BoxLayer>(); }
    bool init() override;

    BoxLayerDelegate* getBoxDelegate() const { return delegate_; }
    void setBoxDelegate(BoxLayerDelegate* delegate) { delegate_ = delegate; }
    /// Null unless the chest shows closed.
    engine::Button* getOpenBoxBtn() const { return openButton_; }
    engine::Button* getCloseBoxBtn() const { return closeButton_; }
    engine::ColorLayer* getMaskLayer() const { return mask_; }
    /// Whether the open button offers a video, not the arcade.
    bool getIsWatchVideo() const { return offersVideo_; }

    /// The picture that rises in place of the diamond.
    void setReward(const std::string& picture) { prizePicture_ = picture; }
    void show(bool opened);
    void hide(bool animated, bool remove);
    void stopShakeSound();

private:
    void showClosed();
    void addOpenButton();
    void removeOpenButton();
    void showOpened();

    BoxLayerDelegate* delegate_ = nullptr;
    engine::ColorLayer* mask_ = nullptr;
    engine::Skeleton* chest_ = nullptr;
    engine::Button* openButton_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    std::string prizePicture_;
    engine::audio::EffectId shakeSound_ = 0;
    bool offersVideo_ = false;
};

/// The chest with the nurse, who comments on how it went.
class NurseBoxLayer : public engine::Layer, public BoxLayerDelegate {
public:
    static engine::Ref<NurseBoxLayer> create() { return engine::build<NurseBoxLayer>(); }
    bool init() override;

    void setReward(const std::string& picture) { box_->setReward(picture); }
    void show(bool opened) { box_->show(opened); }
    void hide(bool remove);
    void stopShakeSound() { box_->stopShakeSound(); }
    bool getIsWatchVideo() const { return box_->getIsWatchVideo(); }
    engine::Button* getOpenBoxButton() const { return box_->getOpenBoxBtn(); }
    /// Null until the box has finished.
    engine::Button* getNextButton() const;

    void boxFinished(bool opened) override;

private:
    BoxLayer* box_ = nullptr;
    NurseGuideLayer* guide_ = nullptr;
};
