// A figure of pictures on a tree of bones, moved by keyed animations on any number of tracks.
#pragma once

#include "Engine/Base/Standard.h"
#include "Engine/Scene/Node.h"

namespace engine {

class Pose;
class Texture;
class Tracks;

/// One playing or queued animation. It is gone, with its listeners, once it is replaced or its track is cleared.
struct TrackEntry {
    using CompleteListener = std::function<void(int track, int loopCount)>;
    using EventListener = std::function<void(int track, const std::string& event)>;

    std::string animation;
    float duration = 0;
    bool loop = false;
    CompleteListener onComplete;
    EventListener onEvent;
};

class Skeleton : public Node {
public:
    /// The scale goes into the bones and pictures; the node's own stays 1. Null, and logged, on a bad file.
    static Ref<Skeleton> create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);
    Skeleton();
    ~Skeleton() override;
    using Node::init;
    /// For `build<T>` of derived classes.
    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale);

    /// Replaces what the track plays and has queued. Null for an unknown animation.
    TrackEntry* setAnimation(int track, const std::string& animation, bool loop);
    /// Queues an animation to start `delay` seconds after the one before it completes a pass.
    TrackEntry* addAnimation(int track, const std::string& animation, bool loop, float delay = 0);
    TrackEntry* currentEntry(int track) const;
    /// The pose stays as it is.
    void clearTrack(int track);
    void clearTracks();
    /// Blends over this many seconds whenever `to` follows `from` on a track.
    void setMix(const std::string& from, const std::string& to, float seconds);
    /// These hear every track, after the entry's own listeners.
    void setCompleteListener(TrackEntry::CompleteListener listener);
    void setEventListener(TrackEntry::EventListener listener);

    bool hasSlot(const std::string& slot) const;
    /// An empty name empties the slot. False when the slot or the attachment is unknown.
    bool setAttachment(const std::string& slot, const std::string& attachment);
    /// Empty when the slot shows nothing.
    std::string attachment(const std::string& slot) const;
    /// Draws the attachment from another texture, at the same place and size.
    bool setPageTexture(const std::string& slot, const std::string& attachment, Texture* texture);
    /// What the slot draws; null when it is empty or unknown.
    Texture* slotTexture(const std::string& slot) const;
    /// From 0 to 1; 0 for an unknown slot.
    float slotAlpha(const std::string& slot) const;
    void setSlotAlpha(const std::string& slot, float alpha);

    /// The box around the slot's attachment in this node's space; none when the slot is empty or unknown.
    std::optional<Rect> slotBounds(const std::string& slot) const;
    /// Where a bone (or the slot of that name) is in this node's space.
    std::optional<Vec2> bonePosition(const std::string& bone) const;
    /// The box around all that shows, in this node's space.
    Rect bounds() const;
    Rect boundingBox() const override;

    void setGray(bool gray) { gray_ = gray; }
    bool isGray() const { return gray_; }

    void update(float seconds) override;

protected:
    /// Also after a removal with clean-up, the animations go on.
    void onEnter() override { scheduleUpdate(); }
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    std::unique_ptr<Pose> pose_;
    std::unique_ptr<Tracks> tracks_;
    bool gray_ = false;
};

}  // namespace engine
