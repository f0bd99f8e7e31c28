/*
 * Dresses, makes up and animates one skeleton. Clothes and makeup take the same path: wear matches
 * the type against girl::kSlots, and each matching row puts one of the item's pictures into one
 * slot. Her animations share a single track, so one that is set replaces what plays and one that
 * is added waits behind it. init has to succeed before anything else is called, since skeleton_
 * and foam_ are then used unchecked.
 */
#include "RestPlace/Girl/GirlCharactor.h"

#include "RestPlace/Girl/GirlSlots.h"
#include "Toolkit/Base/Screen.h"

using namespace engine;

namespace {

constexpr int kTrack = 0;
constexpr float kEntranceSeconds = 0.7f;
constexpr float kEyeShadowSeconds = 0.42f;
/// From her origin.
constexpr Rect kHairBox{-75, 250, 150, 75};

}  // namespace

Ref<GirlCharactor> GirlCharactor::create(float scale) {
    return build<GirlCharactor>(scale);
}

bool GirlCharactor::init(float scale) {
    skeletonScale_ = scale;
    const auto skeleton = KBSkeletonAnimation::createWithFile("Images/body/girl/skeleton.json",
                                                              "Images/body/girl/Girl.atlas", scale * 0.5f * sizeScale);
    if (!skeleton) return false;
    skeleton_ = addChild(skeleton);
    foam_.emplace(*skeleton_);
    return true;
}

void GirlCharactor::wear(const std::string& type, const WearableItem& item) {
    for (const girl::Slot& slot : girl::kSlots) {
        if (slot.type != type) continue;
        // The row's member pointer says which of the item's pictures goes here; a shirt fills
        // three slots this way, from resource1, resource2 and resource3.
        const std::string& picture = item.*slot.resource;
        if (picture == "null") {
            skeleton_->setAttachment(slot.name, "");
        } else if (picture.empty()) {
            // A stored choice that the catalogue no longer has.
            skeleton_->setAttachment(slot.name, slot.attachment);
        } else {
            skeleton_->setAttachmentTexture(slot.name, slot.attachment, picture);
        }
    }
}

void GirlCharactor::changeDressUpItem(const DressUpItem& item) {
    wear(item.type, item);
}

void GirlCharactor::loadDefaultDressUpItems(const Outfit& outfit) {
    // Types that the outfit lacks keep what their slots already show.
    for (const auto& [type, item] : outfit) wear(type, item);
}

void GirlCharactor::changeMakeupItem(const MakeupItem& item) {
    wear(item.type, item);
    if (item.type == "MakeupTypeEyeShadow") showOffEyeShadow();
}

void GirlCharactor::loadDefaultMakeupItems(const Makeup& makeup) {
    for (const auto& [type, item] : makeup) wear(type, item);
}

/// Her makeup idle begins with a slow blink.
void GirlCharactor::showOffEyeShadow() {
    const auto restart = [this] {
        playMakeupWaitAnimation();
        for (const char* slot : {"eye_shadow_b", "eye_shadow_c"}) skeleton_->setSlotAlpha(slot, 0);
    };
    const auto reveal = [this] {
        for (const char* slot : {"eye_shadow_a", "eye_shadow_b", "eye_shadow_c"}) skeleton_->setSlotAlpha(slot, 1);
    };
    // The idle has to start over first, as the 0.42 seconds are counted from its beginning: until
    // they are up, layers b and c are hidden, and then all three layers are at full alpha.
    skeleton_->run(act::sequence(act::call(restart), act::after(kEyeShadowSeconds, reveal)));
}

void GirlCharactor::loop(const std::string& animation) {
    skeleton_->clearTrack(kTrack);
    skeleton_->setAnimation(kTrack, animation, true);
}

void GirlCharactor::playDressUpWaitAnimation() {
    loop(girl::kIdle);
}

void GirlCharactor::playMakeupWaitAnimation() {
    loop(girl::kMakeupIdle);
}

// A key without a row, such as "DressUpTypeShoes", only queues the idle, and getEndTime keeps the
// seconds of the reaction before it.
void GirlCharactor::playDressUpAnimation(const std::string& key) {
    for (const girl::Reaction& reaction : girl::kReactions) {
        if (reaction.key == key) setAnimationByName(reaction.animation, false);
    }
    addAnimationByName(girl::kIdle, true);
}

void GirlCharactor::playDressUpIntoAnimation() {
    // The move is relative: from 1.5 window widths she comes to rest at 0.5, after going slightly
    // too far and back. A second call would carry her another width to the left.
    run(act::eased(ease::backOut, act::moveBy(kEntranceSeconds, {-windowSize().width, 0})));
}

void GirlCharactor::setAnimationByName(const std::string& name, bool loop, CompleteListener listener) {
    TrackEntry* entry = skeleton_->setAnimation(kTrack, name, loop);
    // Without an entry the end time stays as it was and the listener is dropped, so it will not be
    // called.
    if (!entry) return;
    setEndTime(entry->duration);
    entry->onComplete = std::move(listener);
}

void GirlCharactor::addAnimationByName(const std::string& name, bool loop, CompleteListener listener) {
    if (TrackEntry* entry = skeleton_->addAnimation(kTrack, name, loop)) entry->onComplete = std::move(listener);
}

Vec2 GirlCharactor::getPaoPaoGameGuide(int group) const {
    constexpr int kMaskGuide = 3;
    // BathFoam numbers the mask 2, but callers here use 3. So 3 is translated to 2, while 2 itself
    // gives (0, 0), as does a group with no hidden piece left.
    if (group == BathFoam::kMask) return {};
    return foam_->nextPlace(group == kMaskGuide ? BathFoam::kMask : group).value_or(Vec2());
}

// The point is measured from her origin and freed of sizeScale before the test. With a sizeScale
// of 2, a touch 100 to the right and 600 up becomes (50, 300), which lies inside the box of -75 to
// 75 by 250 to 325.
bool GirlCharactor::transformHair(Vec2 point) const {
    return kHairBox.contains((point - skeleton_->worldPosition()) / sizeScale);
}
