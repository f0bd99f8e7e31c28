// The layer that shows the studio's backdrop.
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Layer.h"
#include "RestPlace/Catalogue/PhotoBgDataService.h"

class PhotoBgSetting;

/// What the studio sees of the layer. The node tree owns it; this only observes.
class PhotoBgInterface {
public:
    static engine::Ref<PhotoBgSetting> createPhotoBg();

    virtual void changePhotoBgItem(const PhotoBgItem& item) = 0;
    virtual void initPhotoBg(const PhotoBgItem& item) = 0;

protected:
    ~PhotoBgInterface() = default;
};

class PhotoBgSetting : public engine::Layer, public PhotoBgInterface {
public:
    static constexpr int kPictureTag = 200000;

    bool init() override;
    void changePhotoBgItem(const PhotoBgItem& item) override;
    void initPhotoBg(const PhotoBgItem& item) override { changePhotoBgItem(item); }

private:
    engine::Sprite* picture_ = nullptr;
};
