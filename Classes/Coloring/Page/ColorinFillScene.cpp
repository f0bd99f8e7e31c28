/*
 * Puts together the coloring page and keeps its canvas, top bar, strips and boards in step.
 * Whichever control a colour or stamp is picked from, one callback passes the index to the others
 * and then sets up the canvas. Colours work in the canvas's Fill mode and stamps in its Pen mode,
 * with a Stamp as the brush. Saving takes a picture of the canvas holder and then replaces the
 * page with the display scene.
 */
#include "Coloring/Page/ColorinFillScene.h"

#include "AppShell/AppShell.h"
#include "Coloring/Books/ColorinBooksScene.h"
#include "Coloring/Common/Pieces.h"
#include "Coloring/Display/DisplayScenes.h"
#include "Coloring/Display/SavedPicture.h"
#include "Coloring/Draw/DrawSaveMenu.h"
#include "Coloring/Page/ColorinPenPopLayer.h"

using namespace engine;
using namespace PictorDraw;

namespace {

// Higher values are drawn later: the desk is at -1, the canvas at 0, the bars at 1 and the
// drop-downs at 2. Only saving uses -2, which puts the canvas under the desk.
enum ZOrder { kSavingZ = -2, kDeskZ, kCanvasZ, kBarsZ, kDropDownZ };
enum Tag { kDeskTag = 66, kCanvasHolderTag = 77 };
enum Slot { kBackSlot, kPenSlot, kStampSlot, kClearSlot, kSaveSlot, kSlotCount };

constexpr float kCanvasShape = 192.f / 256;
constexpr float kStripSeconds = 0.4f;
constexpr float kIconScale = 0.8f;

float stripHeight() {
    return 62_s;
}

Vec2 placeOf(Slot slot) {
    // Each slot is a fifth of the window: at a width of 500, kStampSlot, which is 2, is centred at
    // 250. The unary plus turns the enumerators into ints before they meet floats.
    return {windowSize().width / +kSlotCount * (+slot + 0.5f), 29_s};
}

// Moves a strip and its board as a pair. Up brings the board only to its peeking height, not open;
// down sends the strip below the screen's edge by its own height.
void slideDrawer(Node* strip, ColoringColorSelectBoard* board, bool up) {
    strip->stopAllActions();
    strip->run(
        act::eased(ease::inOut(1.8f), act::moveTo(kStripSeconds, {strip->position().x, up ? 0 : -stripHeight()})));
    up ? board->showWithAnim() : board->hideWithAnim();
}

}  // namespace

Ref<Scene> ColorinFillScene::scene(const Card& card) {
    return kb::sceneAround(create(card));
}

bool ColorinFillScene::init(const Card& card) {
    if (!VXIAPScene::init()) return false;
    card_ = card;
    SpriteFrame::dropUnused();
    // The sheets are loaded before any part of the page is built, since the parts take their
    // pictures by frame name.
    for (const char* sheet : {kCommonSheet, "coloring/ui/coloring_fill.plist", kStampSheet}) {
        SpriteFrame::addSheet(sheet);
    }
    addChild(Node::create(), kDeskZ, kDeskTag)->addChild(backdrop(kDeskPicture));
    if (!addCanvas()) return false;
    addAdBar(this, adHeight());
    addDrawers();
    addTopBar();
    // This touches the strip, the board, the pen button and the canvas, so all of them must exist
    // by now. It brings them to the strip's first colour.
    colorCallback(colors_.strip->current());
    switchColorBoardWithAnim();
    QNLoadingIndicator::hideLoadingIndicator();
    return true;
}

void ColorinFillScene::onEnter() {
    VXIAPScene::onEnter();
    QNAD::showAD(true, true, 0);
    QNAD::showMCAdStickee(false, 2);
}

float ColorinFillScene::topBarBottom() const {
    return contentSize().height - adHeight() - 58_s;
}

bool ColorinFillScene::addCanvas() {
    // With _s as 1, a page 330 wide gets a canvas of 320 by 240, with 5 left on each side.
    const float width = contentSize().width - 10_s, height = width * kCanvasShape;
    const Ref<ColorinBoard> canvas = ColorinBoard::create(width, height);
    if (!canvas) return false;
    Node* holder = addChild(Node::create(), kCanvasZ, kCanvasHolderTag);
    // Centres the canvas between the strip and the top bar: with the strip's top at 62, the bar's
    // bottom at 422 and a height of 240, y is 122, which leaves 60 below and above.
    holder->setPosition((contentSize().width - width) / 2, (topBarBottom() + stripHeight() - height) / 2);
    holder->setContentSize(canvas->contentSize());
    canvas_ = addAt(holder, canvas, {}, "canvas");
    // The canvas is given the address of the scene's own copy, because init's argument need not
    // outlive the call.
    canvas_->setCard(&card_);
    // The first stamp of the catalogue, which is also the stamp strip's first value. The catalogue
    // must not be empty.
    canvas_->setStampName(resources().getStampFiles().front().fileName);
    return true;
}

void ColorinFillScene::addDrawers() {
    const auto add = [this](const auto& part, const char* name) {
        // Each part is centred across the window by its own width. A board is added after its
        // strip at the same depth, so it is drawn over it.
        return addAt(this, part, {(windowSize().width - part->contentSize().width) / 2, 0}, name, kBarsZ);
    };
    const ColoringChoiceHandler onColor = [this](int index) { colorCallback(index); };
    const ColoringChoiceHandler onStamp = [this](int index) { stampCallback(index); };
    colors_.strip = add(make<ColoringCommonColorBoard>(onColor), "colorStrip");
    colors_.board = add(make<ColoringColorSelectBoard>(onColor, ColorSelectBoardType::Colors), "colorBoard");
    stamps_.strip = add(make<ColoringComStampBoard>(onStamp), "stampStrip");
    stamps_.board = add(make<ColoringColorSelectBoard>(onStamp, ColorSelectBoardType::Stamps), "stampBoard");
}

void ColorinFillScene::addTopBar() {
    Menu* menu = addAt(this, Menu::create(), {0, topBarBottom()}, "topBar", kBarsZ);
    const auto add = [=, this](Slot slot, const char* name, const auto& image, void (ColorinFillScene::*callback)()) {
        // The image maker runs once for each look, and the member pointer lets every button share
        // this one helper.
        const auto item = PDChangeColorMenuItem::create(image(false), image(true), [=, this] { (this->*callback)(); });
        return addAt(menu, item, placeOf(slot), name);
    };
    const auto back = [](bool) { return picture("draw_fh.png"); };
    const auto stamp = [this](bool pressed) {
        // Asks the canvas for its stamp, so addCanvas must have run before the top bar is built.
        const Ref<Node> icon = scaled(picture(canvas_->getStampName()), kIconScale);
        return coloringButtonImage(PDChangeColorMenuItem::stampLayer(icon), pressed);
    };
    const auto clear = [](bool pressed) { return coloringButtonImage(picture("draw_sx.png"), pressed); };
    const auto save = [](bool pressed) { return stack({scaled(picture("draw_xz.png"), pressed ? 1 : kIconScale)}); };

    add(kBackSlot, "backButton", back, &ColorinFillScene::menuBackCallback)->setVisible(false);
    penButton_ = make<ColorinFillScenePenButton>(menu, placeOf(kPenSlot), [this] { menuPenCallback(); });
    stampItem_ = add(kStampSlot, "stampButton", stamp, &ColorinFillScene::menuStampCallback);
    add(kClearSlot, "clearButton", clear, &ColorinFillScene::menuEraserCallback);
    pulseForEver(add(kSaveSlot, "saveButton", save, &ColorinFillScene::saveToShareCallback));
}

void ColorinFillScene::switchDrawers(bool toColors) {
    // The two pairs always get opposite directions, so colours and stamps are not both sent up.
    slideDrawer(colors_.strip, colors_.board, toColors);
    slideDrawer(stamps_.strip, stamps_.board, !toColors);
}

void ColorinFillScene::menuPenCallback() {
    canvas_->setDrawType(ColorinBoardDrawType::Fill);
    stampItem_->unselected();
    penButton_->selected();
    const auto pens = make<ColorinPenPopLayer>([this](ColorinFillPenType type) { brushTypeSelectCallback(type); });
    // The pop-up opens showing the pen the canvas has now; a choice in it comes back through
    // brushTypeSelectCallback.
    pens->setFillBoardPenType(canvas_->getFillPenType());
    openInDropDown(this, pens, kDropDownZ);
    switchColorBoardWithAnim();
}

void ColorinFillScene::brushTypeSelectCallback(ColorinFillPenType type) {
    // A pen type is held in several places: the canvas paints with it, the strip shows crayons or
    // cans, and the button shows the pen. All are set here, or they would disagree.
    canvas_->setDrawType(ColorinBoardDrawType::Fill);
    canvas_->setFillPenType(type);
    colors_.strip->setPenType(type);
    penButton_->setColorinFillPenType(type);
}

/// From the strip or the board; the other follows.
void ColorinFillScene::colorCallback(int index) {
    // Neither setter reports, so this does not call itself again. A colour picked on the strip is
    // already current there, and setting it once more changes nothing.
    colors_.strip->setCurColor(index);
    colors_.board->setCurColor(index);
    penButton_->setPenColor(index);
    canvas_->setDrawType(ColorinBoardDrawType::Fill);
    canvas_->setColor(resources().getUsedColorAtIndex(index));
}

void ColorinFillScene::menuStampCallback() {
    stampItem_->selected();
    penButton_->unselected();
    switchStampBoardWithAnim();
    // Takes up the strip's current stamp again, so the player can go back to stamping without
    // picking one.
    useStamp(stamps_.strip->current());
}

void ColorinFillScene::stampCallback(int index) {
    stamps_.strip->setCurStemp(index);
    stamps_.board->setCurColor(index);
    stampItem_->setStamp(index);
    useStamp(index);
}

void ColorinFillScene::useStamp(int index) {
    canvas_->setDrawType(ColorinBoardDrawType::Pen);
    // The index counts in the stamp catalogue and is not checked, so it must be one of its
    // entries.
    canvas_->setBrush(make<Stamp>(resources().getStampFiles()[index].fileName));
}

/// The canvas is drawn with what lies on it, sparkles too, from behind the desk; a frame later the page makes way
/// for the display.
void ColorinFillScene::saveToShareCallback() {
    Node* holder = childByTag(kCanvasHolderTag);
    // Kept by value for the later callback, as the holder's position is overwritten just below.
    const Vec2 place = holder->position();
    holder->setZOrder(kSavingZ);
    // savePicture is given a size but no offset, so the holder goes to the origin first.
    holder->setPosition(0, 0);
    savePicture({holder}, canvas_->contentSize());
    scheduleOnce("showDisplay", 0, [holder, place] {
        // The depth and place are put back before the scene is replaced.
        holder->setZOrder(kCanvasZ);
        holder->setPosition(place);
        director().replaceScene(ColoringDisplayScene::scene());
    });
}

void ColorinFillScene::menuBackCallback() {
    QNADManager::showBanner(false, true, "");
    director().replaceScene(
        transition::slide(ColorinBooksScene::kPageTurnSeconds, ColorinBooksScene::scene(), transition::Side::Left));
    QNADManager::loadCB(kCBLocationColoringScene, 0, nullptr, {});
}

void ColorinFillScene::showSaveMenu() {
    const auto menu = make<DrawSaveMenu>();
    // The menu stores this callback, so it captures a plain pointer. A Ref here would make the
    // menu keep itself alive.
    menu->setCloseSelector([opened = menu.get()] { closeDropDown(opened); });
    menu->setSaveToAlbumSelector([this] { canvas_->vistScreenShot(ColorinBoard::SnapshotTarget::Album); });
    // Sharing goes through the same path as the save button and leaves the page, while saving to
    // the album only asks the canvas for a snapshot.
    menu->setShareWithMailSelector([this] { saveToShareCallback(); });
    openInDropDown(this, menu, kDropDownZ);
}
