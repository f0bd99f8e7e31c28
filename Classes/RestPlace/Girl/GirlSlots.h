// The names in the girl's skeleton: where each picture of an item goes, and what she does about it.
#pragma once

#include <string_view>

#include "RestPlace/Catalogue/Catalogue.h"

namespace girl {

// One picture of one type of item. The type selects the row, resource says which of the item's
// pictures to take, and attachment is both what that picture is drawn on and what shows when the
// item's path is empty.
struct Slot {
    std::string_view type;
    std::string WearableItem::*resource;
    const char* name;
    const char* attachment;
};

// Pointers to members, not pictures: they are bound to an item only in GirlCharactor::wear, so one
// constant table serves clothes and makeup alike.
constexpr auto kFirst = &WearableItem::resource1;
constexpr auto kSecond = &WearableItem::resource2;
constexpr auto kThird = &WearableItem::resource3;

// A type has a row for each slot that it fills, and all of them are applied: a bag puts resource1
// in dressup_back and resource2 in dressup_front. An item whose type has no row changes nothing on
// her. Slot and attachment names have to match the skeleton, and the two can differ, as rw_pupil
// and pupil/makeup_xzt_pupil_0 do.
inline constexpr Slot kSlots[] = {
    {"DressUpTypeHair", kFirst, "dressuphair_a/dressup_xzt_hair_4_a", "dressuphair_a/dressup_xzt_hair_4_a"},
    {"DressUpTypeHair", kSecond, "dressuphair_b/dressup_xzt_hair_4_b", "dressuphair_b/dressup_xzt_hair_4_b"},
    {"DressUpTypeShirt", kFirst, "homewear", "homewear/dressup_xzt_homewear_1"},
    {"DressUpTypeShirt", kSecond, "homewear_left_sleeves", "homewear_left_sleeves/dressup_xzt_left_sleeves_11"},
    {"DressUpTypeShirt", kThird, "homewear_right_sleeves", "homewear_right_sleeves/dressup_xzt_right_sleeves_11"},
    {"DressUpTypeAccessory", kFirst, "accessory", "accessory/dressup_xzt_accessory_1"},
    {"DressUpTypeGlasses", kFirst, "glasses", "glasses/dressup_xzt_glasses_1"},
    {"DressUpTypeBag", kFirst, "dressup_back", "dressup_back/dressup_xzt_bag_1"},
    {"DressUpTypeBag", kSecond, "dressup_front", "dressup_front/dressup_xzt_bag_1_1"},
    {"DressUpTypeShoes", kFirst, "left_shoe", "left_shoe/dressup_xzt_left_shoe_1"},
    {"DressUpTypeShoes", kSecond, "right_shoe", "right_shoe/dressup_xzt_right_shoe_1"},
    {"DressUpTypeHat", kFirst, "nursehat", "nursehat/dressup_xzt_nursehat_1"},
    {"MakeupTypeEyebrow", kFirst, "rw_eyebrows", "eyebrows/makeup_xzt_eyebrows_0"},
    {"MakeupTypeEyeShadow", kFirst, "eye_shadow_a", "eye_shadow_a/makeup_xzt_eye_shadow_6_a"},
    {"MakeupTypeEyeShadow", kSecond, "eye_shadow_b", "eye_shadow_b/makeup_xzt_eye_shadow_6_b"},
    {"MakeupTypeEyeShadow", kThird, "eye_shadow_c", "eye_shadow_c/makeup_xzt_eye_shadow_6_c"},
    {"MakeupTypeEyeball", kFirst, "rw_pupil", "pupil/makeup_xzt_pupil_0"},
    {"MakeupTypeLip", kFirst, "lipstick", "lipstick/makeup_xzt_lipstick_0"},
    {"MakeupTypeFoundation", kFirst, "cheek", "cheek/makeup_xzt_cheek_1"},
};

// What she plays once for a key, before she goes back to idling.
struct Reaction {
    std::string_view key;
    const char* animation;
};

// Keys are outfit types or things she does at home. Each has one row; with two, the later
// animation would replace the earlier at once, as both are set on the same track.
inline constexpr Reaction kReactions[] = {
    {"DressUpTypeHair", "animation_changehair"},
    {"DressUpTypeShirt", "animation_changeclothes"},
    {"DressUpTypeAccessory", "animation_accessory"},
    {"DressUpTypeGlasses", "animation_sunglasses"},
    {"DressUpTypeBag", "animation_bag"},
    {"DressUpTypeHat", "animation_hat"},
    {"HomeBrush", "animation_brush"},
    {"HomeKey", "animation_key"},
    {"HomeDrink", "animation_drink"},
    {"HomeHair", "animation_homehair"},
};

constexpr const char* kIdle = "animation_normal";
// GirlCharactor times the reveal of new eye shadow against the start of this animation, so a
// change to its blink calls for a new kEyeShadowSeconds.
constexpr const char* kMakeupIdle = "animation_makeup";
constexpr const char* kBathIdle = "animation_bath";

}  // namespace girl
