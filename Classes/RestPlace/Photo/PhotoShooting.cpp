// The studio from the shot on: the frame, keeping or dropping the photo, sharing it, and the album.
#include "AppShell/AppShell.h"
#include "RestPlace/Album/AlbumScene.h"
#include "RestPlace/Photo/PhotoScene.h"
#include "RestPlace/Room/RoomResultLayer.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

[[maybe_unused]] const bool isAlbumInSceneRegistry =
    SceneRegistry::add("AlbumScene", [] { return AlbumScene::scene(PhotoScene::scene); });

constexpr char kFrameLayout[] = "Ccs/RestPlace/PhotoStudio/PhotoFrameLayer.csb";
constexpr char kShotName[] = "shot";
constexpr Vec2 kShotInFrame(150, 196);
constexpr float kFlashSeconds = 0.5f;

/// The part of the window that is photographed.
Rect viewfinder() {
    const Vec2 corner = windowSize().at({0.5f, 0.45f}) - Vec2(132, 170) * sizeScale;
    return {corner, Size(265 * sizeScale, 340 * sizeScale)};
}

/// The frame and its shot on white, trimmed at the edges. The frame stays where it was put for this.
Ref<RenderTexture> printOf(Node& frame) {
    const Size size = frame.contentSize();
    frame.setPosition((size.width - 15 * sizeScale) / 2, size.height / 2 - 5 * sizeScale);
    return kb::KBUIHelper::drawNodes({&frame}, {size.width - 30, size.height - 10}, kWhite);
}

}  // namespace

void PhotoScene::photoCallback() {
    hideShotGuide();
    playAnimation("shiftButtonDown", [this] { releaseShutter(); });
    putShotInFrame();
}

void PhotoScene::putShotInFrame() {
    // The backdrop and the girl themselves, each by its own place: the panels that hold them do not move them here.
    const Ref<RenderTexture> picture = kb::KBUIHelper::drawNodes(
        {find("PhotoBgPanel")->childByTag(kBackdropTag), find("CharactorPanel")->childByTag(Wardrobe::kGirlTag)},
        windowSize(), kWhite);
    if (!picture) return;
    Node* frame = find("frameSprite");
    frame->removeChildByName(kShotName);
    Sprite* shot = frame->addChild(Sprite::create(picture->texture(), viewfinder()));
    shot->setName(kShotName);
    shot->setPosition(kShotInFrame * sizeScale);
    // The rows of a render texture run bottom-up.
    shot->setScaleY(-1);
}

void PhotoScene::releaseShutter() {
    audio::playEffect("sound/camera.mp3");
    for (const char* name : {"Button_save", "Button_cancel", "flashPanel", "PhotoFrame"}) setShown(name, true);
    find("flashPanel")->run(act::sequence(act::fadeIn(kFlashSeconds), act::fadeOut(kFlashSeconds)));
    kb::playTimeline(find("PhotoFrame"), kFrameLayout, "PhotoAnimation");
}

void PhotoScene::saveCallback() {
    kb::playTouchSound();
    if (const Ref<RenderTexture> print = printOf(*find("frameSprite"))) {
        keptPhoto_ = PhotoDataService::getInstance()->saveNewPhoto(*print);
    }
    putFrameAway();
    activity::hideBanner();
    showDisplayLayer();
}

void PhotoScene::cancelCallback() {
    kb::playTouchSound();
    putFrameAway();
    playAnimation("shiftButtonUp");
    showGuide();
}

void PhotoScene::putFrameAway() {
    setShown("flashPanel", false);
    setShown("PhotoFrame", false);
}

void PhotoScene::showDisplayLayer() {
    activity::hideBanner();
    playAnimation("hideNoADanimation");
    find<RoomResultLayer>("PhotoDisplayUILayer")->showDisplayLayer();
}

void PhotoScene::shareCallback(Widget* sender) {
    kb::playTouchSound();
    // Only the photo just kept. After a failed save the newest photo of the album is an older one, and sharing it
    // would hand over a picture that the child did not take, as if it were this one.
    if (keptPhoto_.no != Photo::kNotSaved) kb::KBUIHelper::shareImage(keptPhoto_.path, sender);
}

void PhotoScene::albumCallback() {
    kb::playTouchSound();
    director().replaceScene(AlbumScene::scene(PhotoScene::scene));
}
