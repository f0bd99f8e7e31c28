// A picture that can be tapped. Without a picture it is an invisible touch area of any size.
#pragma once

#include "Engine/Widgets/ImageView.h"

namespace engine {

class Button : public ImageView {
public:
    static Ref<Button> create(const std::string& normal = {}, const std::string& pressed = {},
                              const std::string& disabled = {});
    Button();

    using ImageView::setPicture;
    /// The normal picture.
    void setPicture(Ref<SpriteFrame> picture) override;
    /// Without one, the pressed button zooms.
    void setPressedPicture(const std::string& picture);
    /// Without one, a button that is not bright shows its normal picture in gray.
    void setDisabledPicture(const std::string& picture);

    /// By how much the button and its children are drawn larger while pressed; 0.1 at first.
    void setPressZoom(float zoom) { pressZoom_ = zoom; }

    void visit(Renderer& renderer, const Affine& parentTransform) override;

protected:
    void refreshLook() override;
    Ref<Widget> cloneOwnKind() const override;

private:
    Ref<SpriteFrame> normal_;
    Ref<SpriteFrame> pressed_;
    Ref<SpriteFrame> disabled_;
    float pressZoom_ = 0.1f;
};

}  // namespace engine
