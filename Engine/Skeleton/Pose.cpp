/*
 * Turns loaded skeleton data into bones and slots that can be animated and drawn. Creation checks
 * all indices first, then loads the pages, adds the bones and last the slots, which refer to both.
 * Later changes write plain values per bone and discard the computed placements; the next request
 * for a placement computes them all again in one pass.
 */
#include "Engine/Skeleton/Pose.h"

#include "Engine/Base/Log.h"

namespace engine {
namespace {

using formats::Property;

/// Whether every index points at something, so that nothing later needs to check.
bool holdsTogether(const formats::SkeletonT& data, size_t pageCount) {
    const size_t boneCount = data.bones.size();
    for (int bone = 0; std::cmp_less(bone, boneCount); ++bone) {
        // A parent must come before its child, which rules out cycles and lets placeBones go
        // through the list once. Bone 2 may have parent 0 or 1, or a negative one as a root, but
        // not 2 or 3.
        if (data.bones[bone]->parent >= bone) return false;
    }
    const auto isSoundSlot = [&](const auto& slot) {
        const auto hasPage = [&](const auto& attachment) { return attachment->page < pageCount; };
        return slot->bone < boneCount && std::ranges::all_of(slot->attachments, hasPage);
    };
    const auto isSoundAnimation = [&](const auto& animation) {
        return std::ranges::all_of(animation->channels, [&](const auto& channel) {
            // The property is used as an index into a bone's values, so its upper bound matters as
            // much as the target's.
            return channel->target < boneCount && channel->property <= Property::MAX;
        });
    };
    return boneCount > 0 && std::ranges::all_of(data.slots, isSoundSlot) &&
           std::ranges::all_of(data.animations, isSoundAnimation);
}

}  // namespace

const Pose::Attachment* Pose::Slot::find(const std::string& attachment) const {
    // The result points into the attachments, so adding to that list afterwards can leave it
    // dangling.
    const auto found = std::ranges::find(attachments, attachment, &Attachment::name);
    return found == attachments.end() ? nullptr : &*found;
}

std::unique_ptr<Pose> Pose::create(const std::string& file, const formats::SkeletonT& data,
                                   const formats::AtlasT& atlas, float scale) {
    if (!holdsTogether(data, atlas.pages.size())) {
        log::error("damaged skeleton, or the wrong atlas for it: %s", file.c_str());
        return nullptr;
    }
    auto pose = std::make_unique<Pose>();
    pose->scale_ = scale;
    for (const std::string& picture : atlas.pages) {
        // Pages keep the atlas's order because attachments refer to them by number. One failed
        // picture gives up the whole pose.
        if (!pose->pages_.emplace_back(Texture::load(picture))) return nullptr;
    }
    // Bones go first, since adding a slot writes its alpha into its bone's values.
    for (const auto& bone : data.bones) pose->addBone(*bone);
    for (const auto& slot : data.slots) pose->addSlot(*slot, data.picture_scale);
    return pose;
}

void Pose::addBone(const formats::BoneT& data) {
    const Color color = formats::toColor(data.color);
    const std::pair<Property, float> values[] = {
        {Property::X, data.x},
        {Property::Y, data.y},
        {Property::Rotation, data.rotation},
        {Property::ScaleX, data.scale_x},
        {Property::ScaleY, data.scale_y},
        {Property::Opacity, data.opacity},
        {Property::Red, color.r},
        {Property::Green, color.g},
        {Property::Blue, color.b},
        {Property::Visible, data.visible},
    };
    // The bone must be in the list before setValue can index it. Properties not listed above start
    // at 0.
    bones_.push_back({data.name, data.parent});
    for (const auto& [property, value] : values) setValue(bones_.size() - 1, property, value);
}

void Pose::addSlot(const formats::SlotT& data, float pictureScale) {
    Slot& slot = slots_.emplace_back(Slot{data.bone});
    for (const auto& attachment : data.attachments) {
        const Vec2 stored = formats::toVec2(attachment->size);
        // A stored size of zero means the picture's own: a page of 100 by 40 at picture scale 0.5
        // gives 50 by 20.
        const Size size = stored == Vec2() ? pages_[attachment->page]->size() * pictureScale : Size(stored.x, stored.y);
        // The offset says where the anchor point lies, so the anchor's place within the size is
        // taken off to reach the corner.
        const Vec2 corner = formats::toVec2(attachment->offset) - size.at(formats::toVec2(attachment->anchor));
        slot.attachments.push_back({attachment->name, attachment->page, {corner, size}});
    }
    // Looked up only once the list is complete, because growing it would move what the pointer
    // refers to. A name that is not found leaves the slot showing nothing.
    slot.shown = slot.find(data.attachment);
    // Brought to the 0 to 255 range of the other colour values: 0.5 is kept as 127.5.
    setValue(data.bone, Property::SlotAlpha, data.alpha * 255);
}

void Pose::setValue(size_t bone, Property property, float value) {
    bones_[bone].values[static_cast<size_t>(property)] = value;
    // Clears every placement and not just this bone's, since its descendants depend on it too.
    // References from placement end here.
    placements_.clear();
}

void Pose::write(const formats::ChannelT& channel, float value) {
    // A picture is not a number on the bone but a choice in its slot, so it takes another path and
    // leaves the placements valid. Only the first slot on the bone is changed, and a bone without
    // one is ignored.
    if (channel.property != Property::Picture) return setValue(channel.target, channel.property, value);
    const auto slot = std::ranges::find(slots_, channel.target, &Slot::bone);
    if (slot != slots_.end()) slot->shown = slot->find(formats::pictureOf(channel, value));
}

std::optional<size_t> Pose::findBone(const std::string& name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    return found == bones_.end() ? std::nullopt : std::optional<size_t>(found - bones_.begin());
}

Pose::Slot* Pose::findSlot(const std::string& name) {
    const auto found = std::ranges::find_if(slots_, [&](const Slot& slot) { return bones_[slot.bone].name == name; });
    return found == slots_.end() ? nullptr : &*found;
}

const Pose::Placement& Pose::placement(size_t bone) const {
    if (placements_.empty()) placeBones();
    return placements_[bone];
}

void Pose::placeBones() const {
    // The creation scale enters here alone, above the roots, so bone values stay in the file's
    // units and each descendant is scaled exactly once.
    const Placement origin{Affine::placement({}, 0, scale_, scale_), kWhite};
    for (const Bone& bone : bones_) {
        const auto byte = [&](Property property) { return formats::toByte(bone.value(property)); };
        const Affine own =
            Affine::placement({bone.value(Property::X), bone.value(Property::Y)}, bone.value(Property::Rotation),
                              bone.value(Property::ScaleX), bone.value(Property::ScaleY));
        // A hidden bone gets opacity 0, which the product with the parent's colour below hands
        // down to its descendants.
        const Color color(byte(Property::Red), byte(Property::Green), byte(Property::Blue),
                          bone.value(Property::Visible) != 0 ? byte(Property::Opacity) : 0);
        const Placement parent = bone.parent < 0 ? origin : placements_[bone.parent];
        placements_.push_back({parent.transform * own, parent.color * color});
    }
}

}  // namespace engine
