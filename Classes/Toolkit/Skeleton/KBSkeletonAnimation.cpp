/*
 * Swaps the pictures of a skeleton's attachments and works out where its slots lie, building on
 * the base class's slots, bones and pages.
 */
#include "Toolkit/Skeleton/KBSkeletonAnimation.h"

#include "Engine/Graphics/Texture.h"

using namespace engine;

Ref<KBSkeletonAnimation> KBSkeletonAnimation::createWithFile(const std::string& json, const std::string& atlas,
                                                             float scale) {
    return build<KBSkeletonAnimation>(json, atlas, scale);
}

bool KBSkeletonAnimation::setAttachmentTexture(const std::string& slot, const std::string& attachment,
                                               const std::string& image) {
    // The attachment is shown before the image is loaded, so a false for a missing image still
    // leaves the slot changed.
    if (!setAttachment(slot, attachment)) return false;
    const Ref<Texture> texture = Texture::load(image);
    return texture && setPageTexture(slot, attachment, texture);
}

Rect KBSkeletonAnimation::getSlotRect(const std::string& slot) const {
    if (!hasSlot(slot)) return {};
    // The zero stands for the rotation. With the node at (100, 50) and scale 2, bounds at (10, 0)
    // of size 20 by 30 become (120, 50) and 40 by 60.
    if (const auto bounds = slotBounds(slot))
        return Affine::placement(position(), 0, scaleX(), scaleY()).apply(*bounds);
    return {bonePosition(slot).value_or(Vec2()), {}};
}
