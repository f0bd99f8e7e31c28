/*
 * Draws a picture through one nine-slice part that is kept at the widget's size. A name is turned
 * into a frame by findPicture and goes on to the virtual setPicture, which may resize the widget
 * before showPicture hands the frame to the part.
 */
#include "Engine/Widgets/ImageView.h"

namespace engine {

Ref<ImageView> ImageView::create(const std::string& picture) {
    auto view = make<ImageView>();
    view->setPicture(picture);
    return view;
}

ImageView::ImageView() : face_(addPart(NineSlice::create())) {
    face_->setAnchor({0, 0});
    face_->setSliced(false);
    face_->setCascadesColor(true);
    face_->setCascadesOpacity(true);
}

Ref<SpriteFrame> ImageView::findPicture(const std::string& name) {
    if (name.empty()) return nullptr;
    auto cached = SpriteFrame::find(name);
    return cached ? cached : SpriteFrame::load(name);
}

void ImageView::setPicture(const std::string& picture) {
    setPicture(findPicture(picture));
}

void ImageView::setPicture(Ref<SpriteFrame> picture) {
    // The size comes first, because showPicture stretches the face to whatever size the widget has
    // by then. Null leaves the size alone.
    if (picture && fitsPicture_) setContentSize(picture->sourceSize());
    showPicture(picture);
}

void ImageView::showPicture(SpriteFrame* picture) {
    face_->setFrame(picture);
    face_->setContentSize(contentSize());
}

void ImageView::setSliced(const Rect& center) {
    fitsPicture_ = false;
    face_->setSliced(true);
    face_->setCenter(center);
}

void ImageView::setContentSize(Size size) {
    Widget::setContentSize(size);
    face_->setContentSize(size);
}

void ImageView::copyPictureTo(ImageView& copy) const {
    if (face_->isSliced()) copy.setSliced(face_->center());
    // Follows setSliced, which turns the copy's flag off.
    copy.fitsPicture_ = fitsPicture_;
    // Unlike setPicture, this cannot change the copy's size.
    copy.showPicture(face_->frame());
}

Ref<Widget> ImageView::cloneOwnKind() const {
    auto copy = create();
    copyPictureTo(*copy);
    return copy;
}

}  // namespace engine
