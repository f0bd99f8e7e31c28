/*
 * Keeps, for each piece of foam, a flag for whether it shows, and lets a tool or a shower flip the
 * flags of the pieces under a point. lather and rinse share setShownAt, which takes the world
 * point into the skeleton's space and fades what it hits. The flags, not the slots' current alpha,
 * decide when a group is done; as they change when a fade starts, true can come back half a second
 * before the picture is complete.
 */
#include "RestPlace/Girl/BathFoam.h"

#include "Toolkit/Skeleton/SlotFade.h"

using namespace engine;

namespace {

struct PieceNames {
    BathFoam::Group group;
    const char* slot;
    const char* attachment;
};

using enum BathFoam::Group;

// Order matters: nextPlace offers a group's first hidden piece, so shampoo starts at pp_1 and goes
// on to pp_6. Slots share pictures, as pp_1 and pp_13 do.
constexpr PieceNames kPieces[] = {
    {kShampoo, "pp_1", "pp_1"},  {kShampoo, "pp_6", "pp_2"},  {kShampoo, "pp_7", "pp_3"},  {kShampoo, "pp_2", "pp_2"},
    {kShampoo, "pp_13", "pp_1"}, {kShampoo, "pp_11", "pp_3"}, {kShampoo, "pp_18", "pp_3"}, {kShampoo, "pp_3", "pp_3"},
    {kShampoo, "pp_5", "pp_2"},  {kShampoo, "pp_4", "pp_3"},  {kShampoo, "pp_8", "pp_1"},  {kShampoo, "pp_10", "pp_1"},
    {kShampoo, "pp_9", "pp_2"},  {kShampoo, "pp_12", "pp_1"}, {kLotion, "pp_15", "pp_2"},  {kLotion, "pp_16", "pp_3"},
    {kLotion, "pp_17", "pp_3"},  {kMask, "mm_5", "mm_5"},     {kMask, "mm_4", "mm_4"},     {kMask, "mm_3", "mm_3"},
    {kMask, "mm_2", "mm_2"},
};

constexpr float kFadeSeconds = 0.5f;
constexpr float kLastRinseSeconds = 0.1f;
constexpr int kPiecesThatGoByThemselves = 3;

bool isGroup(int group) {
    return group >= kShampoo && group <= kMask;
}

}  // namespace

BathFoam::BathFoam(KBSkeletonAnimation& skeleton) : skeleton_(skeleton) {
    const std::string prefix = "spa_tool_";
    for (const auto& [group, slot, attachment] : kPieces)
        pieces_.push_back({group, prefix + slot, prefix + attachment});
}

bool BathFoam::lather(Vec2 point, int group) {
    prepare();
    setShownAt(point, group, true);
    // An unknown group has no hidden pieces either, so without isGroup it would count as finished.
    return isGroup(group) && count(group, false) == 0;
}

bool BathFoam::rinse(Vec2 point, int group) {
    if (!isGroup(group)) return false;
    // From 14 shampoo and 3 lotion pieces showing, 14 have to be washed off by touch. The count is
    // taken before this call's own rinsing, so the call that brings it down to 3 still returns
    // false, and the next one clears the rest wherever its point lies.
    if (group != kMask && count(kShampoo, true) + count(kLotion, true) <= kPiecesThatGoByThemselves) {
        for (Piece& piece : pieces_) {
            if (piece.group != kMask) fade(piece, false, kLastRinseSeconds);
        }
        return true;
    }
    setShownAt(point, group, false);
    return group == kMask && count(kMask, true) == 0;
}

std::optional<Vec2> BathFoam::nextPlace(int group) const {
    for (const Piece& piece : pieces_) {
        if (piece.group == group && !piece.shown) return skeleton_.toWorld(skeleton_.getSlotRect(piece.slot).origin);
    }
    return std::nullopt;
}

void BathFoam::prepare() {
    if (std::exchange(prepared_, true)) return;
    for (const Piece& piece : pieces_) {
        skeleton_.setAttachment(piece.slot, piece.attachment);
        skeleton_.setSlotAlpha(piece.slot, 0);
    }
}

void BathFoam::setShownAt(Vec2 point, int group, bool shown) {
    const Vec2 local = skeleton_.toLocal(point);
    for (Piece& piece : pieces_) {
        // Pieces already in the wanted state are passed over, or a tool held still would restart
        // their fades.
        if (piece.group != group || piece.shown == shown) continue;
        if (skeleton_.getSlotRect(piece.slot).contains(local)) fade(piece, shown, kFadeSeconds);
    }
}

void BathFoam::fade(Piece& piece, bool shown, float seconds) {
    piece.shown = shown;
    if (shown) {
        skeleton_.run(SpineSlotFadeIn::create(seconds, piece.slot));
    } else {
        skeleton_.run(SpineSlotFadeOut::create(seconds, piece.slot));
    }
}

int BathFoam::count(int group, bool shown) const {
    return static_cast<int>(std::ranges::count_if(
        pieces_, [&](const Piece& piece) { return piece.group == group && piece.shown == shown; }));
}
