// The present state of a skeleton's bones and slots. Private to the engine's sources.
#pragma once

#include "Engine/Formats/Formats.h"
#include "Engine/Graphics/Texture.h"

namespace engine {

class Pose {
public:
    struct Attachment {
        std::string name;
        size_t page;
        /// In its bone's space.
        Rect area;
    };

    struct Slot {
        size_t bone;
        std::vector<Attachment> attachments;
        const Attachment* shown = nullptr;

        const Attachment* find(const std::string& attachment) const;
    };

    /// A bone in the skeleton's space, with all that its ancestors hand down.
    struct Placement {
        Affine transform;
        Color color;
    };

    /// Null, and logged, when the files do not fit together or a picture is missing.
    static std::unique_ptr<Pose> create(const std::string& file, const formats::SkeletonT& data,
                                        const formats::AtlasT& atlas, float scale);

    /// Lengths are as in the file, before the creation scale.
    float value(size_t bone, formats::Property property) const { return bones_[bone].value(property); }
    void setValue(size_t bone, formats::Property property, float value);
    void write(const formats::ChannelT& channel, float value);

    std::optional<size_t> findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name);
    /// In drawing order.
    const std::vector<Slot>& slots() const { return slots_; }
    const Placement& placement(size_t bone) const;
    Ref<Texture>& page(const Attachment& attachment) { return pages_[attachment.page]; }

private:
    struct Bone {
        std::string name;
        int parent;
        std::array<float, static_cast<size_t>(formats::Property::MAX) + 1> values{};

        float value(formats::Property property) const { return values[static_cast<size_t>(property)]; }
    };

    void addBone(const formats::BoneT& data);
    void addSlot(const formats::SlotT& data, float pictureScale);
    void placeBones() const;

    float scale_ = 1;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Ref<Texture>> pages_;
    mutable std::vector<Placement> placements_;  // Empty while out of date.
};

}  // namespace engine
