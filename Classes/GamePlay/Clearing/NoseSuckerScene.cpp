/*
 * Lets a dragged sucker draw four items out, one at a time. toolMove() aims at the item under the
 * tool and starts the pumping, while the scheduled suckUpdate() runs the count down. When the
 * count ends, the item flies into the sucker, and the end of that flight checks whether the scene
 * is complete.
 */
#include "GamePlay/Clearing/NoseSuckerScene.h"

#include "GamePlay/Handling.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

REGISTER_MINI_SCENE(NoseSuckerScene);

namespace {

constexpr int kBackgroundCount = 5;
constexpr int kItemCount = 4;
constexpr int kPumpTag = 1;
constexpr char kAtRest[] = "Images/gameplay/game/xcq/xcq_xcq_1.png";
constexpr char kSqueezed[] = "Images/gameplay/game/xcq/xcq_xcq_2.png";

}  // namespace

void NoseSuckerScene::setUp() {
    for (int layer = 0; layer < kBackgroundCount; ++layer) fitBackground(format("bgZ_%d", layer));
    wireTopBar(BackSound::Silent);
    playAnimation("enter");
    initScars();
    initTool();
    schedule("suckUpdate", kTickSeconds, [this](float seconds) { suckUpdate(seconds); });
    startIdleGuide();
}

void NoseSuckerScene::initScars() {
    for (int number = 1; number <= kItemCount; ++number)
        items_.add(kb::find(find("bgPanel"), format("item%d", number)));
}

void NoseSuckerScene::initTool() {
    sucker_ = find<Sprite>("tool");
    DragToRectTool::attach(sucker_, this, 0);
}

void NoseSuckerScene::pickTool(int) {
    idleGuide_.interrupt();
}

void NoseSuckerScene::toolMove(int) {
    const auto isUnderNozzle = [this](const Node* item) {
        return item->isVisible() && item->worldBoundingBox().contains(sucker_->worldPosition());
    };
    // While an item is aimed at, a move either stays on it, leaving the count running, or lets go
    // of it. A new item is taken up on a later move at the earliest.
    if (items_.aimed()) {
        if (isUnderNozzle(items_.aimed())) return;
        items_.aim(nullptr);
        sucker_->stopAction(kPumpTag);
    } else if (const auto item = std::ranges::find_if(items_.things(), isUnderNozzle);
               item != items_.things().end() && !swallowing_) {
        items_.aim(*item);
        pump();
    }
}

void NoseSuckerScene::resetTool(int, float) {
    // Drops the count of an item still being sucked. One already in flight has left items_ and
    // flies on.
    items_.aim(nullptr);
}

void NoseSuckerScene::pump() {
    sucker_->stopAction(kPumpTag);
    sucker_->run(act::animateFiles({kAtRest, kSqueezed, kAtRest, kSqueezed, kAtRest}, 0.25f)
                     .withStopHook([this](Node&) { sucker_->setTexture(kAtRest); })
                     .tagged(kPumpTag));
}

void NoseSuckerScene::suckUpdate(float seconds) {
    Node* item = items_.hold(seconds);
    if (!item) return;
    // Keeps toolMove() from aiming at another item during the 0.4 s flight.
    swallowing_ = true;
    // Comes before the flight, because the nozzle's place is given in the sucker's own space. As
    // its child, the item also travels along if the tool is dragged on.
    handling::handOver(item, sucker_);
    // The middle of the top edge: a picture of 100 by 200 gives (50, 200).
    const Vec2 nozzle = sucker_->contentSize().at({0.5f, 1});
    item->run(act::sequence(act::together(act::moveTo(0.4f, nozzle), act::scaleTo(0.4f, 0.01f)), act::hide(),
                            act::call([this] {
                                swallowing_ = false;
                                checkComplete();
                            })));
}

void NoseSuckerScene::checkComplete() {
    // The list is already empty when the last item takes off, but this runs after its flight, so
    // the celebration waits until it is inside.
    if (!items_.things().empty()) return;
    hideGuide();
    celebrate(find("bgZ_4"));
    reportThenLeave(telling(&NoseSuckerSceneDelegate::NoseSuckerComplete));
}
