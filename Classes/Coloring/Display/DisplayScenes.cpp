/*
 * Shows the picture just saved and leads on from it, in a shared base scene with one variant for
 * the coloring book and one for the drawing board. On the first entry the base puts the backdrop
 * and the picture behind the loaded layout and wires the layout's three buttons. Restart swaps
 * this scene for the one the variant names; next reports the activity and ends in the variant's
 * finish(), which records progress and pops the scene.
 */
#include "Coloring/Display/DisplayScenes.h"

#include "AppShell/AppShell.h"
#include "Coloring/Books/ColorinBooksScene.h"
#include "Coloring/Common/Pieces.h"
#include "Coloring/Display/SavedPicture.h"
#include "Coloring/Draw/DrawScene.h"
#include "Common/Layers/DisplayUILayer.h"
#include "Common/Scenes/ActivityScene.h"
#include "Progress/GameDataService.h"
#include "Progress/HandBookService.h"
#include "Town/Map/MapScene.h"

using namespace engine;
using namespace PictorDraw;

KB_REGISTER_READER(ColoringDisplayScene);
KB_REGISTER_READER(DoodleDisplayScene);

namespace {

constexpr int kBehindLayout = -1;
constexpr auto kPark = GameDataService::kPark;
constexpr int kParkMainLevel = 3;
constexpr int kColoringActivity = 1;
constexpr int kDoodleActivity = 2;

}  // namespace

void PictureDisplayScene::onEnter() {
    VXIAPScene::onEnter();
    QNAD::showAD(false, true, 0);
    // The ad call above runs on each entry, while the nodes and click handlers below are added
    // once, so a second entry does not stack another picture.
    if (!takeFirstEntry()) return;
    // Backdrop and picture share the same z value, so the one added later is drawn on top; the
    // picture has to come second.
    addBackdrop();
    showPicture();
    auto* display = find<DisplayUILayer>("DisplayUILayer");
    display->getNextButton()->setOnClick([this] { playNextCallBack(); });
    display->getShareButton()->setOnClick([this](Widget* sender) { sharePicture(sender); });
    display->getRestartButton()->setOnClick([this] { restartCallback(); });
}

void PictureDisplayScene::onEnterTransitionFinished() {
    find<DisplayUILayer>("DisplayUILayer")->showDisplayLayer();
}

void PictureDisplayScene::showPicture() {
    const std::string path = savedPicturePath();
    if (!path.empty()) addAt(this, picture(path), contentSize().center(), "savedPicture", kBehindLayout);
}

void PictureDisplayScene::playNextCallBack() {
    // Of the two sound checks exactly one plays: the coloring scene reports first and then sounds,
    // the doodle scene the other way round. finish() stays last because it leaves this scene.
    if (!reportsBeforeTheSound()) kb::playTouchSound();
    activity::reportCompleted();
    JSBCommonFunctions::getInstance()->setMopubBanner(false);
    if (reportsBeforeTheSound()) kb::playTouchSound();
    finish();
}

void PictureDisplayScene::sharePicture(Widget* sender) {
    kb::playTouchSound();
    if (const std::string path = savedPicturePath(); !path.empty()) kb::KBUIHelper::shareImage(path, sender);
}

void PictureDisplayScene::restartCallback() {
    kb::playTouchSound();
    director().replaceScene(restartScene());
}

void ColoringDisplayScene::addBackdrop() {
    addChild(backdrop(kDeskPicture), kBehindLayout);
}

Ref<Scene> ColoringDisplayScene::restartScene() const {
    return ColorinBooksScene::scene();
}

void ColoringDisplayScene::finish() {
    // The day's progress first, then the handbook's entry.
    activity::countForTheDay("", [] {
        progress().setSubLevelUp(kPark, kColoringActivity);
        HandBookService::getInstance()->unlock(ColorinBooksScene::kHandBookTitle);
    });
    director().popScene();
}

Ref<Scene> DoodleDisplayScene::restartScene() const {
    return DrawScene::scene();
}

void DoodleDisplayScene::finish() {
    // The result is kept because the map is opened only after the pop, and only if the day goes
    // on; otherwise the pop alone ends the scene.
    const bool dayGoesOn = activity::countForTheDay("", [] {
        progress().setSubLevelUp(kPark, kDoodleActivity);
        progress().setNewMiniGame(kPark, false);
        progress().setMainLevelUp(kParkMainLevel);
        HandBookService::getInstance()->unlock(DrawScene::kHandBookTitle);
    });
    director().popScene();
    if (dayGoesOn) director().replaceScene(MapScene::scene());
}
