/*
 * Shows the photo backdrop as one sprite the size of the window, whose texture and colour change
 * with the chosen item.
 */
#include "RestPlace/Photo/PhotoBgSetting.h"

#include "Toolkit/Toolkit.h"

using namespace engine;

Ref<PhotoBgSetting> PhotoBgInterface::createPhotoBg() {
    return build<PhotoBgSetting>();
}

bool PhotoBgSetting::init() {
    picture_ = addChild(Sprite::create("Images/restplace/photo/ui_bgsyp_0.jpg"), 0, kPictureTag);
    if (!picture_) return false;
    // Every backdrop is drawn at this size, since a new picture keeps it.
    picture_->setPosition(windowSize().center());
    picture_->setContentSize(windowSize());
    return true;
}

void PhotoBgSetting::changePhotoBgItem(const PhotoBgItem& item) {
    picture_->setTexture(item.resource.empty() ? nullptr : Texture::load(item.resource));
    // White clears the tint of an earlier item. The item's own tint comes second and so wins; with
    // neither, the old colour stays.
    if (item.isScenery()) picture_->setColor(kWhite);
    if (item.tint()) picture_->setColor(*item.tint());
}
