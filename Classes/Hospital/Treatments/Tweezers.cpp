/*
 * Carries needles from a scar to a dish, through the three callbacks that row() hands to the tray.
 * The flag holding_ decides what a move means: without a needle it tries the scar, with one it
 * watches for the dish. row() must run before the rest, as it sets the scar and the dish, and its
 * callbacks point to this object, which must outlive them.
 */
#include "Hospital/Treatments/Tweezers.h"

#include "GamePlay/Handling.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr int kNeedleTag = 1;
constexpr int kJawTag = 2;
constexpr float kClosedJawDegrees = -3;
constexpr float kFallSeconds = 0.3f;
constexpr float kFallDegrees = 90;
constexpr float kFallHeight = 50;

}  // namespace

TrayTool::Row Tweezers::row(Node* scene, const std::string& layout, NeedleScarNode* scar,
                            std::function<void()> onDone) {
    scar_ = scar;
    dish_ = kb::find(scene, "tray");
    dishMoves_ = kb::attachTimeline(scene, layout);
    onDone_ = std::move(onDone);
    return {.name = "niezi",
            .onMove = [this](TrayTool& tool) { move(tool); },
            .onReset = [this](TrayTool& tool) { letSlip(tool); },
            .nextSpot = [this] { return scar_->findByName(scar_->getGuideNodeName()); }};
}

void Tweezers::move(TrayTool& tool) {
    if (!holding_) {
        if (scar_->fadePointsInRect(tool.position())) pull(tool);
    } else if (DragToRectTool::getWorldBoundingBox(dish_).contains(tool.position())) {
        drop(tool);
    }
}

void Tweezers::pull(TrayTool& tool) {
    tool.node()->childByTag(kNeedleTag)->setVisible(true);
    setHolding(tool, true);
    dishMoves_->play("pop");
    kb::playTouchSound();
}

// The count before the drop is also the tag of the landing mark: with 3 needles left they go to
// marks 3, 2 and 1, and the one for mark 1 makes land() finish.
void Tweezers::drop(TrayTool& tool) {
    const int left = scar_->getUnCompleteCount();
    scar_->setUnCompleteCount(left - 1);
    const Vec2 mark = dish_->childByTag(left)->position();

    Node* needle = tool.node()->childByTag(kNeedleTag);
    // In the dish its tag would pass for a landing mark's.
    needle->setTag(Node::kNoTag);
    // The mark is in the dish's coordinates, so the needle must be the dish's child before it
    // jumps.
    handling::handOver(needle, dish_);
    needle->setScale(1);
    const Action fall = act::together(act::rotateBy(kFallSeconds, kFallDegrees),
                                      act::jumpTo(kFallSeconds, mark, kFallHeight * sizeScale));
    needle->run(act::sequence(fall, act::call([this, left] { land(left <= 1); })));
    setHolding(tool, false);
}

void Tweezers::land(bool isLast) {
    dishMoves_->play("back");
    if (isLast) return onDone_();
    audio::playEffect("sound/ointment.mp3");
}

void Tweezers::letSlip(TrayTool& tool) {
    // After a drop there is nothing to take back, and a reset leaves the fallen needle alone.
    if (!holding_) return;
    tool.node()->childByTag(kNeedleTag)->setVisible(false);
    setHolding(tool, false);
    scar_->cancel();
    dishMoves_->play("back");
}

void Tweezers::setHolding(TrayTool& tool, bool holding) {
    holding_ = holding;
    tool.node()->childByTag(kJawTag)->setRotation(holding ? kClosedJawDegrees : 0);
}
