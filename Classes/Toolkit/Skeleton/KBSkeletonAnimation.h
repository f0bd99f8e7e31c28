// A skeleton whose attachments can be given other pictures, and which knows where its slots are.
#pragma once

#include "Engine/Skeleton/Skeleton.h"

class KBSkeletonAnimation : public engine::Skeleton {
public:
    static engine::Ref<KBSkeletonAnimation> createWithFile(const std::string& json, const std::string& atlas,
                                                           float scale);

    /// Shows the attachment in the slot, then draws it from the image. False when either cannot be found.
    bool setAttachmentTexture(const std::string& slot, const std::string& attachment, const std::string& image);

    /// What the slot covers, in the parent's space and ignoring this node's rotation. An empty slot gives its bone's
    /// point in this node's own space, and an unknown one the zero rectangle.
    engine::Rect getSlotRect(const std::string& slot) const;
};
