/*
 * Runs the drawing board: the scene owns the chosen tool, pen settings, stamp index and background
 * choice, and the menus work on what it hands them. Pressing a tool selects it and opens its menu
 * with the current values; changes flow back through callbacks that refresh the top bar or the
 * background. The canvas gets its new brush when the pen or stamp menu closes, or at once for the
 * eraser. Saving renders background and canvas into the picture file and replaces the board with
 * the display scene.
 */
#include "Coloring/Draw/DrawScene.h"

#include "AppShell/AppShell.h"
#include "Coloring/Common/Pieces.h"
#include "Coloring/Display/DisplayScenes.h"
#include "Coloring/Display/SavedPicture.h"
#include "Progress/HandBookService.h"

using namespace engine;

namespace PictorDraw {

REGISTER_DEV_SCENE(DrawScene);
REGISTER_HANDBOOK_ENTRY(DrawScene::kHandBookTitle, DrawScene, true);

namespace {

// Strokes lie over the background and under the bars, and an open menu covers them all.
enum ZOrder { kBackgroundZ = 1, kCanvasZ, kBarsZ, kMenuZ = 9999 };

constexpr float kEraserScale = 3;

float topBarHeight() {
    return 57_s;
}

}  // namespace

Ref<Scene> DrawScene::scene() {
    return kb::sceneAround(create());
}

bool DrawScene::init() {
    if (!VXIAPScene::init()) return false;
    // Built before anything is added to the scene, so a failure returns with no ads or sprite
    // sheets loaded.
    const auto canvas = DrawPenCanvas::create(contentSize().width, contentSize().height - topBarHeight());
    if (!canvas) return false;
    QNADManager::loadCB(kCBLocationDrawScene, 0, nullptr, {});
    // The sheets come before the bar, background and menus, whose pictures are looked up among
    // their frames.
    for (const char* sheet : {kCommonSheet, "DrawResources/ui/draw.plist", kStampSheet}) SpriteFrame::addSheet(sheet);
    addAdBar(this, adHeight(), kBarsZ);
    addTopBar();
    loadBackground();
    // loadBursh() uses this pointer, so the canvas must be in place before it is called.
    drawPenCanvas_ = addAt(this, canvas, canvas->contentSize().center(), "canvas", kCanvasZ);
    loadBursh();
    addMenus();
    QNLoadingIndicator::hideLoadingIndicator();
    return true;
}

void DrawScene::onEnter() {
    VXIAPScene::onEnter();
    QNADManager::showBanner(true, true, "");
    QNAD::showMCAdStickee(false, 0);
}

void DrawScene::addTopBar() {
    // Measured down from the top, below the ad strip: with a scene height of 480, an ad of 50 and
    // a bar of 57, y is 373.
    const Vec2 corner(0, contentSize().height - adHeight() - topBarHeight());
    drawTopBar_ = addAt(this, make<DrawTopBar>(contentSize().width, topBarHeight()), corner, "topBar", kBarsZ);
    drawTopBar_->getBackButton()->setOnClick([this] { backButtonPressedCallback(); });
    drawTopBar_->getPenButton()->setOnClick([this] { penButtonPressedCallback(); });
    drawTopBar_->getStampButton()->setOnClick([this] { stampButtonPressedCallback(); });
    drawTopBar_->getEraserButton()->setOnClick([this] { eraserButtonPressedCallback(); });
    drawTopBar_->getBackgroundButton()->setOnClick([this] { backgroundButtonPressedCallback(); });
    drawTopBar_->getSaveButton()->setOnClick([this] { saveToAlbumCallback(); });
    selectTool(Tool::Pen);
    loadTopbarPenButton();
    loadTopbarStampButton();
}

void DrawScene::selectTool(Tool tool) {
    drawType_ = tool;
    drawTopBar_->setSelectedButtonType(tool);
}

void DrawScene::loadTopbarPenButton() {
    drawTopBar_->reloadPenButton(pens_.penType, pens_.colorIndexOf(pens_.penType));
}

void DrawScene::loadTopbarStampButton() {
    drawTopBar_->reloadStampButton(stampIndex_);
}

// Makes a new brush from the current tool and its settings. Changing drawType_, pens_ or
// stampIndex_ does not affect the canvas until this is called.
void DrawScene::loadBursh() {
    switch (drawType_) {
        case Tool::Stamp:
            return drawPenCanvas_->setBrush(make<Stamp>(resources().getStampFiles()[stampIndex_].fileName));
        case Tool::Eraser:
            return drawPenCanvas_->setBrush(make<Eraser>(kEraserScale));
        default:
            return drawPenCanvas_->setBrush(pens_.makeBrush());
    }
}

void DrawScene::loadBackground() {
    const ResourcesLoader& all = resources();
    loadCustomBackgroundWithSprite(background_.bgType == kPureColorBackground
                                       ? picture(all.getPureColorBackgroundFile().imageFile,
                                                 all.getPureColorBackgroundColors()[background_.pureColorIndex])
                                       : picture(all.getImageBackgroundFiles()[background_.imageIndex].imageFile));
}

// Swaps the background sprite without touching background_, so a sprite passed in from outside
// lasts until the next loadBackground().
void DrawScene::loadCustomBackgroundWithSprite(const Ref<Sprite>& sprite) {
    if (backgroundSprite_) backgroundSprite_->removeFromParent();
    backgroundSprite_ = addAt(this, sprite, contentSize().center(), "background", kBackgroundZ);
    // Fills the whole scene while keeping the proportions, so a picture of another shape loses its
    // edges instead of leaving bars.
    kb::KBUIHelper::fixNodeWithContentMode(sprite, this, kb::KBUIHelper::ContentMode::AspectFill);
}

template <class Menu>
MenuCallback DrawScene::heardBy(void (DrawScene::*callback)(Menu&), const Ref<Menu>& menu) {
    // Holds a plain pointer, because the menu stores this callback: a counted reference would make
    // the menu keep itself alive. The scene's own references keep the menus alive.
    return [this, callback, opened = menu.get()] { (this->*callback)(*opened); };
}

void DrawScene::addMenus() {
    pensMenu_ = make<DrawPensMenu>();
    pensMenu_->setDataControl(pens_);
    pensMenu_->setPenStyleChangedSelector(heardBy(&DrawScene::pensMenuPenStypeChangedCallback, pensMenu_));
    pensMenu_->setCloseSelector(heardBy(&DrawScene::pensMenuClosedCallback, pensMenu_));
    stampsMenu_ = make<DrawStampsMenu>();
    stampsMenu_->setSelectedIndex(stampIndex_);
    stampsMenu_->setStampChangedSelector(heardBy(&DrawScene::stampsMenuPenStypeChangedCallback, stampsMenu_));
    stampsMenu_->setCloseSelector(heardBy(&DrawScene::stampsMenuClosedCallback, stampsMenu_));
    backgroundsMenu_ = make<DrawBackgroundsMenu>();
    backgroundsMenu_->setDataControl(background_);
    backgroundsMenu_->setBgStyleChangedSelector(
        heardBy(&DrawScene::backgroundsBgStypeChangedCallback, backgroundsMenu_));
    backgroundsMenu_->setCloseSelector(heardBy(&DrawScene::backgroundsMenuClosedCallback, backgroundsMenu_));
    drawUnseen({pensMenu_, stampsMenu_, backgroundsMenu_});
}

// The menus are reused for every opening. Taking one off its parent does not destroy it, since the
// scene still holds a reference.
void DrawScene::dropDown(const Ref<Node>& menu) {
    menu->removeFromParent();  // The pop layer that took it away last time may still be leaving.
    openInDropDown(this, menu, kMenuZ);
}

void DrawScene::penButtonPressedCallback() {
    selectTool(Tool::Pen);
    // Hands over the scene's settings on each opening, so the menu never starts from a state of
    // its own.
    pensMenu_->setDataControl(pens_);
    dropDown(pensMenu_);
}

void DrawScene::pensMenuPenStypeChangedCallback(DrawPensMenu& menu) {
    pens_ = menu.getDataControl();
    loadTopbarPenButton();
}

void DrawScene::pensMenuClosedCallback(DrawPensMenu& menu) {
    // Read again although changes were already reported: the width slider reports nothing, so this
    // is where a new width arrives, and it must do so before the brush is made.
    pens_ = menu.getDataControl();
    closeDropDown(&menu);
    loadBursh();
}

void DrawScene::stampButtonPressedCallback() {
    selectTool(Tool::Stamp);
    stampsMenu_->setSelectedIndex(stampIndex_);
    dropDown(stampsMenu_);
}

void DrawScene::stampsMenuPenStypeChangedCallback(DrawStampsMenu& menu) {
    // The stamp menu reports its choice before it closes, so the index is already new when the
    // close callback builds the brush.
    stampIndex_ = menu.getSelectedIndex();
    loadTopbarStampButton();
}

void DrawScene::stampsMenuClosedCallback(DrawStampsMenu& menu) {
    closeDropDown(&menu);
    loadBursh();
}

// Leaves the selected tool and its brush alone, so the player goes on drawing with the same one.
void DrawScene::backgroundButtonPressedCallback() {
    backgroundsMenu_->setDataControl(background_);
    dropDown(backgroundsMenu_);
}

void DrawScene::backgroundsBgStypeChangedCallback(DrawBackgroundsMenu& menu) {
    background_ = menu.getDataControl();
    loadBackground();
    // Comes after the new sprite has replaced the old one; before that, the old background's
    // texture would still be in use and stay loaded.
    Texture::dropUnused();
}

void DrawScene::backgroundsMenuClosedCallback(DrawBackgroundsMenu& menu) {
    // Also takes over a kind that was switched without choosing a cell. The background on show
    // stays, and the menu opens on that kind next time.
    background_ = menu.getDataControl();
    closeDropDown(&menu);
}

void DrawScene::eraserButtonPressedCallback() {
    selectTool(Tool::Eraser);
    // No menu opens for the eraser, so no close callback would set the brush.
    loadBursh();
}

void DrawScene::backButtonPressedCallback() {
    QNAD::showAD(false, true, 0);
    director().popScene();
}

void DrawScene::saveToAlbumCallback() {
    // The scene is replaced later through the scheduler, not inside this tap. Disabling these
    // buttons keeps another tap from saving twice, erasing or changing the background meanwhile.
    for (Widget* button :
         {drawTopBar_->getEraserButton(), drawTopBar_->getBackgroundButton(), drawTopBar_->getSaveButton()}) {
        button->setEnabled(false);
    }
    saveCanvas();
    // Also when the file could not be written, since this is the board's only exit.
    scheduleOnce("showDisplay", 0, [] { director().replaceScene(DoodleDisplayScene::scene()); });
}

std::string DrawScene::saveCanvas() {
    // Drawn in this order so that the strokes end up over the background. The bars and menus are
    // not in the list and stay out of the picture.
    return savePicture({backgroundSprite_, drawPenCanvas_}, contentSize());
}

void DrawScene::share(void (*sharer)(const std::string& path)) {
    // Renders the board anew on each call, so the shared file shows the drawing as it is now.
    sharer(saveCanvas());
}

void DrawScene::shareToTwitter() {
    share(QNSharers::shareToTwitterWithFile);
}

void DrawScene::shareToFacebook() {
    share(QNSharers::shareToFaceBookWithFile);
}

void DrawScene::shareWithMail() {
    share(QNSharers::shareByEmailWithFile);
}

}  // namespace PictorDraw
