/*
 * Shows one photo per page, with one sprite for the page in front and another for the page on its
 * way out. Entering loads the photos and draws the first page; each arrow then draws the old page
 * into the leaving sprite, moves the page number on and slides both sprites. The arrows stay
 * disabled until the leaving sprite is hidden again.
 */
#include "RestPlace/Album/AlbumScene.h"

#include "AppShell/AppShell.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(AlbumScene);

namespace {

constexpr char kFrontFrame[] = "ui_photobg_0";
constexpr char kLeavingFrame[] = "ui_photobg_1";
constexpr float kSlideSeconds = 0.2f;
constexpr float kLeavingDistance = 400;

Action slideBy(float distance) {
    return act::eased(ease::backOut, act::moveBy(kSlideSeconds, {distance, 0}));
}

}  // namespace

Ref<Scene> AlbumScene::scene(activity::SceneFactory next) {
    const Ref<Scene> scene = kb::loadScene(kLayout);
    if (auto* album = kb::rootOf<AlbumScene>(scene)) album->setNextSceneCreator(std::move(next));
    return scene;
}

AlbumScene::AlbumScene() {
    answerClicks({
        {"leftCallback", &AlbumScene::leftCallback},
        {"rightCallback", &AlbumScene::rightCallback},
        {"backCallback", &AlbumScene::backCallback},
    });
}

void AlbumScene::onEnter() {
    VXIAPScene::onEnter();
    QNAD::showAD(false, true, 0);
    if (!takeFirstEntry()) return;
    fitBackground("ui_bsbg_2");
    photos_ = PhotoDataService::getInstance()->getAllPhotosOrderByNoDest();
    setShown("AlbumPanel", !photos_.empty());
    if (!photos_.empty()) showPageIn(kFrontFrame);
    showPageNumber();
}

Sprite* AlbumScene::showPageIn(const char* frame) {
    auto* sprite = find<Sprite>(frame);
    // The list runs newest first but pages run oldest first, so the index is mirrored: of 5
    // photos, page 0 shows index 4.
    const Photo& photo = photos_[pageCount() - 1 - page_];
    // Without the clearing, a photo that cannot be shown would leave the sprite's previous picture
    // under the new page number.
    if (!PhotoDataService::getInstance()->canShow(photo) || !sprite->setTexture(photo.path))
        sprite->setTexture(nullptr);
    return sprite;
}

void AlbumScene::showPageNumber() {
    find<Label>("Text_1")->setText(format("%d/%d", photos_.empty() ? 0 : page_ + 1, pageCount()));
}

void AlbumScene::turnPage(int direction) {
    audio::playEffect("sound/sub_button.mp3");
    if (pageCount() < 2) return;
    setArrowsEnabled(false);
    // The leaving sprite must be filled before the page number changes, since showPageIn draws the
    // current page.
    slideOut(showPageIn(kLeavingFrame), direction);
    // Adding the count keeps the remainder from going negative: from page 0 of 5, a step back
    // gives (0 - 1 + 5) % 5 = 4.
    page_ = (page_ + direction + pageCount()) % pageCount();
    slideIn(showPageIn(kFrontFrame), direction);
    showPageNumber();
}

void AlbumScene::slideOut(Node* photo, int direction) {
    photo->setPositionX(windowSize().width / 2);
    photo->run(act::sequence(act::show(), slideBy(-direction * kLeavingDistance * sizeScale), act::delay(kSlideSeconds),
                             act::hide(), act::call([this] { setArrowsEnabled(true); })));
}

void AlbumScene::slideIn(Node* photo, int direction) {
    // Forwards, the photo starts 2.5 window widths from the left edge; backwards, it starts at
    // -0.5. Both end in the centre.
    const float offset = windowSize().width * (direction > 0 ? 2 : -1);
    photo->setPositionX(windowSize().width / 2 + offset);
    photo->run(slideBy(-offset));
}

void AlbumScene::setArrowsEnabled(bool enabled) {
    for (const char* arrow : {"Button_3", "Button_4"}) find<Widget>(arrow)->setTouchEnabled(enabled);
}

void AlbumScene::backCallback() {
    kb::playTouchSound();
    // With no factory set, the button only makes its sound.
    if (nextSceneCreator_) director().replaceScene(nextSceneCreator_());
}
