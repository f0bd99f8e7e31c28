/*
 * Runs a change of clothes in two halves. While pieces_ has entries, the player drags worn
 * garments to the hanger; each match passes through toolMatch to takeOff, which drops the entry
 * and moves the reminder arrow on. Once the map is empty, enterStep hands over to the bar, whose
 * matches arrive in onMatch and follow the order of wardrobe_.garments until the last one opens
 * the display. The subclass supplies the wardrobe, the level number and what the display's next
 * button does.
 */
#include "Game/Scenes/ChangeClothesScene/ClothesLevel.h"

#include "AppShell/AppShell.h"
#include "Game/UICommon/DisplayInterface/DisplayInterface.h"
#include "Toolkit/Base/SceneManager.h"

using namespace engine;

namespace kb {
namespace {

using story::Stage;

// Only this piece number gets the swap of pictures and layers while it is held.
constexpr int kSleevedPiece = 0;
// Splits the numbers in two: below it a number is a key of pieces_, from it on the id of a bar
// tool, which goes to StoryLevel. Piece numbers must stay under it.
constexpr int kFirstToolID = 501;
constexpr int kRemindOrder = 20;
constexpr float kGapAboveBar = 10;
constexpr Vec2 kShadowOffset(6.5f, 20);
constexpr char kPutBackTimer[] = "DisplayHangerSleeve";

/// The z-orders on the figure.
struct Layering {
    int garment, arms, sleeves;
};
// Higher is in front. Worn, the sleeves (3) cover the arms (2) and the arms cover the garment (1);
// held, the garment (3) passes in front of both.
constexpr Layering kWorn{1, 2, 3};
constexpr Layering kHeld{3, 1, 2};

}  // namespace

void ClothesLevel::initUIElements() {
    story::player().currentLevel = levelNumber();
    setStatus(static_cast<int>(role()));
    // Must be filled before initRole, which reads its hanger picture and pieces. remind comes last
    // because it needs pieces_ and the figure's final place.
    wardrobe_ = wardrobe();
    hideTopBarButtons();
    initRole();
    bar().setToolsBarBG("Images/ui/ui_fs_l.png");
    standOnBar();
    remind();
}

void ClothesLevel::hideTopBarButtons() {
    Node* topBar = find("CommonUILayer");
    for (const char* name : {"backButton", "nextButton", "miniButton", "moreButton", "diamondBg"}) {
        if (Node* node = kb::find(topBar, name)) node->setVisible(false);
    }
}

void ClothesLevel::initRole() {
    figure_ = find("spriteRole" + roleName());
    figure_->setVisible(true);
    hanger_ = find("spriteHanger1");
    rolePanel_ = kb::find(hanger_, roleName() + "panel");
    kb::find(rolePanel_, wardrobe_.hangerPicture)->setVisible(true);
    for (const Wardrobe::Piece& piece : wardrobe_.pieces) makeDraggable(piece);
}

void ClothesLevel::makeDraggable(const Wardrobe::Piece& piece) {
    const auto drag = KBDragToRectToolHelper::createWithBaseNode(kb::find(figure_, piece.worn));
    // Without a helper the piece never enters pieces_, so the dressing does not wait for it.
    if (!drag) return;
    Node* target = kb::find(hanger_, format("Image_%d", piece.number));
    drag->setDelegate(this);
    drag->setNo(piece.number);
    // The rectangle is in world coordinates and taken now, so the hanger must not move afterwards.
    drag->setEndRect(DragTool::getWorldBoundingBox(target));
    drag->setBArrow({target});
    drag->setBShowArrow(false);
    pieces_.emplace(piece.number, drag.get());
}

void ClothesLevel::standOnBar() {
    // With the anchor at the bottom centre, the position is that of the feet: a bar 200 high puts
    // them at y 210. The shadow follows last, as it is offset from the finished position.
    figure_->setAnchor({0.5f, 0});
    figure_->setPositionY(kb::find(&bar(), "SpriteBarBG")->contentSize().height + kGapAboveBar);
    find("spriteShadow")->setPosition(figure_->position() + kShadowOffset);
}

void ClothesLevel::onExit() {
    StoryLevel::onExit();
    story::completeMission(Stage::Play, levelNumber());
}

// Taking off.

/// Points at the first piece that is still worn.
void ClothesLevel::remind() {
    if (remindArrow_) std::exchange(remindArrow_, nullptr)->removeFromParent();
    if (pieces_.empty()) return;
    // The map is sorted by number, so begin() is the lowest piece left: with 0 and 1 worn the
    // arrow points at 0, and at 1 once 0 hangs.
    const KBDragToRectToolHelper& next = *pieces_.begin()->second;
    remindArrow_ = addChild(makeArrow(), kRemindOrder);
    remindArrow_->setPosition(next.toWorld(next.position()) + next.contentSize().center());
}

void ClothesLevel::pickTool(int no) {
    if (remindArrow_) remindArrow_->setVisible(false);
    if (no >= kFirstToolID) return StoryLevel::pickTool(no);
    // at() throws for a number that is not in the map, so picks and resets may only come for
    // pieces still worn; takeOff locks the helper when it drops the entry.
    pieces_.at(no)->setBShowArrow(true);
    if (no == kSleevedPiece) holdSleevedPiece(true);
}

void ClothesLevel::resetTool(int no, float glideSeconds) {
    if (remindArrow_) remindArrow_->setVisible(true);
    if (no >= kFirstToolID) return StoryLevel::resetTool(no, glideSeconds);
    pieces_.at(no)->setBShowArrow(false);
    // The garment keeps its held look while it glides back, and turns into the worn one on
    // arrival.
    if (no == kSleevedPiece) scheduleOnce(kPutBackTimer, glideSeconds, [this] { holdSleevedPiece(false); });
}

void ClothesLevel::holdSleevedPiece(bool held) {
    if (!wardrobe_.sleeves) return;
    // A new pick during the glide back must cancel the pending timer, or the garment would take on
    // its worn look in the player's hand.
    unschedule(kPutBackTimer);
    const Layering& layers = held ? kHeld : kWorn;
    auto* garment = expect<Sprite>(pieces_.at(kSleevedPiece)->getBaseNode());
    garment->setTexture(held ? wardrobe_.sleeves->heldPicture : wardrobe_.sleeves->wornPicture);
    garment->setZOrder(layers.garment);
    kb::find(figure_, "spriteArm")->setZOrder(layers.arms);
    kb::find(figure_, wardrobe_.sleeves->node)->setZOrder(layers.sleeves);
    showOnFigure(wardrobe_.sleeves->node, !held);
}

void ClothesLevel::toolMatch(int no, Node* target) {
    no >= kFirstToolID ? StoryLevel::toolMatch(no, target) : takeOff(no);
}

void ClothesLevel::takeOff(int number) {
    // extract removes the entry and hands over its helper, so remind and the empty check below
    // already see the map without this piece. The number must be in the map.
    KBDragToRectToolHelper* drag = pieces_.extract(number).mapped();
    drag->bLocked = true;
    drag->setBShowArrow(false);
    drag->getBaseNode()->setVisible(false);
    // Picking the piece up lowered the arms to layer 1; they go back to 2 for the dressing. The
    // garment itself is hidden by now and can keep its held layer.
    if (number == kSleevedPiece) kb::find(figure_, "spriteArm")->setZOrder(kWorn.arms);
    // The search cannot fail, since the keys of pieces_ come from this same list.
    for (const std::string& name : std::ranges::find(wardrobe_.pieces, number, &Wardrobe::Piece::number)->hung) {
        if (Node* hung = kb::find(rolePanel_, name)) hung->setVisible(true);
    }
    remind();
    if (pieces_.empty()) enterStep(status());
}

// Putting on.

void ClothesLevel::onMatch(const LevelTool& tool, Node&) {
    auto garment = std::ranges::find(wardrobe_.garments, tool.id(), &Wardrobe::Garment::tool);
    // A tool that the wardrobe does not list changes nothing.
    if (garment == wardrobe_.garments.end()) return;
    tool.freeze();
    tool.setVisible(false);
    for (const char* name : garment->shows) showOnFigure(name, true);
    bar().removeArrow();
    // Steps to the following garment in the list: with 512, 513 and 514, matching 512 makes 513
    // pulse, and matching 514 reaches the end and opens the display.
    ++garment == wardrobe_.garments.end() ? ShowDisPlay() : pulse(garment->tool);
}

void ClothesLevel::showOnFigure(std::string_view name, bool shown) {
    if (Node* node = kb::find(figure_, name)) node->setVisible(shown);
}

void ClothesLevel::ShowDisPlay() {
    story::hideBanner();
    // The Rating mission begun here is completed in leaveFor.
    story::beginMission(Stage::Rating, levelNumber());
    bar().setVisible(false);
    setShown("CommonUILayer", false);
    auto* display = find<DisplayInterface>("Display");
    if (!display) return;
    display->showDisplayLayer(true);
    display->getTopNextButton()->setOnClick([this] { DisplayNextButton(); });
}

void ClothesLevel::leaveFor(int dramaID) {
    QNAnalytics::onLevelEnd(levelNumber(), true);
    story::completeMission(Stage::Rating, levelNumber());
    SceneManager::getInstance()->replaceSceneByID(eSceneID::Drama, dramaID);
}

}  // namespace kb
