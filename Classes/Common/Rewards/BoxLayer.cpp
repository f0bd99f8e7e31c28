/*
 * Builds a chest on a dimming mask and switches it between closed and opened. Showing it closed
 * starts the shaking and adds an open button for a video or the arcade; showing it opened removes
 * that button, raises the prize and tells the delegate. The second class wraps such a chest, acts
 * as its delegate and brings in the nurse when it finishes. Each closed showing makes a new open
 * button, so owners must bind it after show.
 */
#include "Common/Rewards/BoxLayer.h"

#include "AppShell/AppShell.h"
#include "AppShell/Popups/PictureButton.h"
#include "Common/Guides/NurseGuides.h"
#include "Toolkit/Skeleton/KBSkeletonAnimation.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

const std::string kChestFolder = "ImagesExtension/adModule/chest/";
const std::string kPrizeFolder = "ImagesExtension/adModule/chest_diamond/";
constexpr float kSkeletonScale = 0.4f;
constexpr int kMaskOpacity = 200;
constexpr Color kCaptionOutline(0, 0, 255);

/// The entry of the first animation.
TrackEntry* playThenLoop(Skeleton* skeleton, const char* animation, const char* loop) {
    // The mix blends the two animations over 0.2 seconds. The loop is queued on the same track and
    // follows when the first one ends.
    skeleton->setMix(animation, loop, 0.2f);
    TrackEntry* entry = skeleton->setAnimation(0, animation, false);
    skeleton->addAnimation(0, loop, true);
    return entry;
}

Ref<Label> outlinedText(const char* text, float size, Color outline) {
    const Ref<Label> label = Label::create(text, "Fonts/TaiLeb.ttf", size * sizeScale);
    // The text doubles as the node's name, which is how removeOpenButton finds the caption.
    label->setName(text);
    label->setOutline(outline, sizeScale);
    return label;
}

constexpr char kCaption[] = "Open the Box";

}  // namespace

bool BoxLayer::init() {
    const Size window = windowSize();
    // The mask is shorter than the window by the height of the ad.
    mask_ = addChild(
        ColorLayer::create(kBlack.withAlpha(kMaskOpacity), {window.width, window.height - QNAD::getAdHeight()}));
    // Claims and swallows each touch that reaches the mask, which keeps the chest modal.
    mask_->addTouchListener({.began = [](const Touch&) { return true; }, .swallows = true});
    closeButton_ = placeOnPanel(mask_, Button::create(kChestFolder + "ui_close.png"), {0.95f, 0.95f}, 1);
    chest_ = mask_->addChild(
        Skeleton::create(kChestFolder + "box.json", kChestFolder + "box.atlas", sizeScale * kSkeletonScale));
    // Failing here lets the other methods use the chest without a null check.
    if (!chest_) return false;
    chest_->setPosition(window.center());
    chest_->setEventListener([this](int, const std::string& event) {
        // The sound's id is kept so that stopShakeSound can end it; a later shake replaces the id.
        if (event == "ChestShake") shakeSound_ = audio::playEffect("sound/chestShaking.mp3");
    });
    return true;
}

void BoxLayer::show(bool opened) {
    // Comes first, so that showing the closed chest twice does not stack buttons and captions.
    removeOpenButton();
    opened ? showOpened() : showClosed();
}

void BoxLayer::showClosed() {
    audio::playEffect("sound/full_game_in.mp3");
    const TrackEntry* appearing = playThenLoop(chest_, "chest_appear", "chest_shake");
    log::info("appearTrackEntry:%x", static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(appearing)));
    placeOnPanel(mask_, outlinedText(kCaption, 18, kCaptionOutline), {0.5f, 0.3f});
    addOpenButton();
}

void BoxLayer::addOpenButton() {
    // Asked once and kept, so that the icon, the text and getIsWatchVideo agree even if the
    // video's readiness changes later.
    offersVideo_ = QNSpread::isVideoOnlyReady();
    openButton_ = placeOnPanel(mask_, Button::create(kChestFolder + "ui_button.png"), {0.5f, 0.2f}, 1);
    openButton_->setPressZoom(0);
    placeOnPanel(openButton_, Sprite::create(kChestFolder + (offersVideo_ ? "ui_video.png" : "ui_minigame.png")),
                 {0.16f, 0.55f});
    placeOnPanel(openButton_, outlinedText(offersVideo_ ? "Watch Video" : "Play Minigame", 16, kBlack), {0.6f, 0.5f});
}

void BoxLayer::removeOpenButton() {
    if (!openButton_) return;
    // The pointer is cleared before the button leaves the tree, so getOpenBoxBtn returns null from
    // then on.
    std::exchange(openButton_, nullptr)->removeFromParent();
    mask_->removeChildByName(kCaption);
}

void BoxLayer::showOpened() {
    closeButton_->setVisible(false);
    audio::playEffect("sound/level_completed.mp3");
    playThenLoop(chest_, "chest_open", "chest_open_repeat");
    if (auto* prize = mask_->addChild(KBSkeletonAnimation::createWithFile(
            kPrizeFolder + "diamond.json", kPrizeFolder + "diamond.atlas", sizeScale * kSkeletonScale))) {
        // Without a reward picture the skeleton keeps its own diamond.
        if (!prizePicture_.empty()) prize->setAttachmentTexture("diamond_1", "key/key", prizePicture_);
        prize->setPosition(windowSize().center());
        playThenLoop(prize, "diamon_appear", "diamond_blink");
    }
    // The delegate hears this as the opening starts, not when it ends, and even if the prize could
    // not be loaded.
    if (delegate_) delegate_->boxFinished(true);
}

void BoxLayer::hide(bool animated, bool remove) {
    const auto finish = [this, remove] {
        mask_->setOpacity(0);
        if (remove) removeFromParent();
    };
    if (!animated) return finish();
    // Stops an earlier fade, so that its finishing step does not run as well.
    mask_->stopAllActions();
    mask_->run(act::sequence(act::fadeOut(0.4f), act::call(finish)));
}

void BoxLayer::stopShakeSound() {
    // Zero means that no sound is held. Swapping it in makes a second call do nothing.
    if (shakeSound_) audio::stopEffect(std::exchange(shakeSound_, 0));
}

bool NurseBoxLayer::init() {
    box_ = addChild(BoxLayer::create());
    if (!box_) return false;
    // The box holds a plain pointer back to this layer, which is its parent.
    box_->setBoxDelegate(this);
    // Closing removes this whole layer, and the box with it.
    box_->getCloseBoxBtn()->setOnClick([this] { hide(true); });
    return true;
}

void NurseBoxLayer::hide(bool remove) {
    remove ? removeFromParent() : setOpacity(0);
}

Button* NurseBoxLayer::getNextButton() const {
    return guide_ ? guide_->getNextButton() : nullptr;
}

void NurseBoxLayer::boxFinished(bool opened) {
    // The nurse is created at the first finish and reused after that. If she cannot be loaded, the
    // chest still works without her words.
    if (!guide_) guide_ = box_->addChild(NurseGuideLayer::layerWithCSLoader());
    if (!guide_) return;
    guide_->setDialogueText(opened ? "Congratulations! You have got the key to the next level!" : "lock");
    // She speaks 0.7 seconds after an opening and 0.5 seconds after the other outcome, each with
    // its own way of showing the dialogue.
    run(opened ? act::after(0.7f, [this] { guide_->showTargetDiolague(); })
               : act::after(0.5f, [this] { guide_->showWithoutTargetDiolague(); }));
}
