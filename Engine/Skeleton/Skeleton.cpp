/*
 * Loads a skeleton file and its atlas into a pose, lets the tracks write animated values into that
 * pose, and reads it back for queries and drawing. The pose is the shared state: the tracks hold a
 * reference to it, while the slot setters here change it directly. A frame runs through update,
 * which advances the tracks, and then draw, which multiplies each slot's colour and placement with
 * the node's own. The animation calls pass straight to the tracks, so they need an init that has
 * succeeded.
 */
#include "Engine/Skeleton/Skeleton.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Skeleton/Tracks.h"

namespace engine {
namespace {

using formats::Property;

/// Texture coordinates count from the picture's top.
constexpr Rect kWholePage(0, 1, 1, -1);

// Slot alpha is kept on a scale of 0 to 255, so it goes through a byte before it scales the bone's
// colour.
Color colorOf(const Pose& pose, const Pose::Slot& slot) {
    return pose.placement(slot.bone).color *
           kWhite.withAlpha(formats::toByte(pose.value(slot.bone, Property::SlotAlpha)));
}

// The slot must show something, as its attachment is dereferenced here; callers check that first.
Rect boundsOf(const Pose& pose, const Pose::Slot& slot) {
    return pose.placement(slot.bone).transform.apply(slot.shown->area);
}

// The size is the far corner less the near one: spans of 2 to 4 and 5 to 9 give a corner at 2 and
// a width of 7.
Rect united(const Rect& a, const Rect& b) {
    const Vec2 corner(std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY()));
    return {corner, {std::max(a.maxX(), b.maxX()) - corner.x, std::max(a.maxY(), b.maxY()) - corner.y}};
}

}  // namespace

// Defined here because the header only declares Pose and Tracks, and a unique_ptr needs the
// complete type to delete what it holds.
Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

Ref<Skeleton> Skeleton::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return build<Skeleton>(jsonFile, atlasFile, scale);
}

bool Skeleton::init(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto data = formats::readSkeleton(jsonFile);
    const auto atlas = data ? formats::readAtlas(atlasFile) : nullptr;
    // A failed read of either file ends up as a null pose, so one check below covers every
    // failure.
    pose_ = atlas ? Pose::create(jsonFile, *data, *atlas, scale) : nullptr;
    if (!pose_) return false;
    // The data is handed over last, after the pose has been built from it. The tracks keep a
    // reference to the pose, so the pose has to outlive them; the member order in the class sees
    // to that.
    tracks_ = std::make_unique<Tracks>(std::move(data), *pose_);
    return true;
}

// The first frame is written to the pose before this returns, so a query right after it sees the
// new animation.
TrackEntry* Skeleton::setAnimation(int track, const std::string& animation, bool loop) {
    return tracks_->set(track, animation, loop);
}

TrackEntry* Skeleton::addAnimation(int track, const std::string& animation, bool loop, float delay) {
    return tracks_->add(track, animation, loop, delay);
}

TrackEntry* Skeleton::currentEntry(int track) const {
    return tracks_->current(track);
}

void Skeleton::clearTrack(int track) {
    tracks_->clear(track);
}

void Skeleton::clearTracks() {
    tracks_->clear();
}

void Skeleton::setMix(const std::string& from, const std::string& to, float seconds) {
    tracks_->setMix(from, to, seconds);
}

void Skeleton::setCompleteListener(TrackEntry::CompleteListener listener) {
    tracks_->onComplete = std::move(listener);
}

void Skeleton::setEventListener(TrackEntry::EventListener listener) {
    tracks_->onEvent = std::move(listener);
}

bool Skeleton::hasSlot(const std::string& slot) const {
    return pose_->findSlot(slot) != nullptr;
}

bool Skeleton::setAttachment(const std::string& slot, const std::string& attachment) {
    Pose::Slot* found = pose_->findSlot(slot);
    // A refused call leaves the slot showing what it did before.
    if (!found || (!attachment.empty() && !found->find(attachment))) return false;
    found->shown = found->find(attachment);
    return true;
}

std::string Skeleton::attachment(const std::string& slot) const {
    const Pose::Slot* found = pose_->findSlot(slot);
    return found && found->shown ? found->shown->name : "";
}

bool Skeleton::setPageTexture(const std::string& slot, const std::string& attachment, Texture* texture) {
    const Pose::Slot* found = pose_->findSlot(slot);
    if (!texture || !found || !found->find(attachment)) return false;
    // Drawing maps the whole texture onto the attachment's area, so a picture of another size is
    // stretched to fit.
    pose_->page(*found->find(attachment)) = texture;
    return true;
}

Texture* Skeleton::slotTexture(const std::string& slot) const {
    const Pose::Slot* found = pose_->findSlot(slot);
    return found && found->shown ? pose_->page(*found->shown).get() : nullptr;
}

float Skeleton::slotAlpha(const std::string& slot) const {
    const Pose::Slot* found = pose_->findSlot(slot);
    return found ? pose_->value(found->bone, Property::SlotAlpha) / 255 : 0;
}

void Skeleton::setSlotAlpha(const std::string& slot, float alpha) {
    // The inverse of the division in slotAlpha: 0.5 is stored as 127.5. An unknown slot is
    // ignored.
    if (const Pose::Slot* found = pose_->findSlot(slot)) pose_->setValue(found->bone, Property::SlotAlpha, alpha * 255);
}

std::optional<Rect> Skeleton::slotBounds(const std::string& slot) const {
    const Pose::Slot* found = pose_->findSlot(slot);
    return found && found->shown ? std::optional(boundsOf(*pose_, *found)) : std::nullopt;
}

std::optional<Vec2> Skeleton::bonePosition(const std::string& bone) const {
    const auto found = pose_->findBone(bone);
    // A bone's position is where its transform takes the origin.
    return found ? std::optional(pose_->placement(*found).transform.apply(Vec2())) : std::nullopt;
}

Rect Skeleton::bounds() const {
    std::optional<Rect> box;
    for (const Pose::Slot& slot : pose_->slots()) {
        // Slots faded to nothing do not count, but the node's own opacity plays no part here,
        // unlike in draw.
        if (!slot.shown || colorOf(*pose_, slot).a == 0) continue;
        // The first visible slot starts the box. Starting from an empty rectangle would pull the
        // origin into it.
        box = box ? united(*box, boundsOf(*pose_, slot)) : boundsOf(*pose_, slot);
    }
    return box.value_or(Rect());
}

Rect Skeleton::boundingBox() const {
    return transform().apply(bounds());
}

void Skeleton::update(float seconds) {
    // A listener called during the advance may drop the last outside reference to this node; this
    // one keeps it alive until the tracks are done.
    const Ref<Skeleton> keep = this;
    tracks_->advance(seconds);
}

void Skeleton::draw(Renderer& renderer, const Affine& transform) {
    const Color tint = displayedColor();
    for (const Pose::Slot& slot : pose_->slots()) {
        const Color color = colorOf(*pose_, slot) * tint;
        // Zero alpha may come from the slot, its bone or the node's tint, since the three are
        // already multiplied.
        if (!slot.shown || color.a == 0) continue;
        const Material material{.texture = pose_->page(*slot.shown), .gray = gray_};
        // The bone's transform applies first and the node's after it. Slots are drawn in the
        // pose's order, so later ones cover earlier ones.
        renderer.drawQuad(material, transform * pose_->placement(slot.bone).transform, slot.shown->area, kWholePage,
                          color);
    }
}

}  // namespace engine
