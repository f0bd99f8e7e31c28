// A widget that shows a picture, stretched or nine-sliced over its size. Texts need no widget: they are labels.
#pragma once

#include <string>

#include "Engine/Graphics/NineSlice.h"
#include "Engine/Widgets/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    static Ref<ImageView> create(const std::string& picture = {});
    ImageView();

    /// A cached sprite frame or else a file. Null for an empty name, and for a missing picture, which is logged.
    static Ref<SpriteFrame> findPicture(const std::string& name);
    /// See `findPicture`; null removes the picture.
    void setPicture(const std::string& picture);
    virtual void setPicture(Ref<SpriteFrame> picture);
    /// The sprite that draws the picture. It covers the widget, so nodes keep their place when moved onto it.
    NineSlice* face() const { return face_; }

    /// While on, as it is at first, each new picture gives the widget its size.
    void setFitsPicture(bool fits) { fitsPicture_ = fits; }
    /// Nine-slices the picture (see NineSlice::setCenter). The widget keeps its size from now on.
    void setSliced(const Rect& center = {});

    void setContentSize(Size size) override;

protected:
    /// Shows the picture over the widget's present size.
    void showPicture(SpriteFrame* picture);
    void copyPictureTo(ImageView& copy) const;
    Ref<Widget> cloneOwnKind() const override;

private:
    NineSlice* face_;
    bool fitsPicture_ = true;
};

}  // namespace engine
