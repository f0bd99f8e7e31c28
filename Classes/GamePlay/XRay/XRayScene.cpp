/*
 * Treats a wound in a fixed order, glue before plaster. Both tools start dark and disabled, and
 * `unlockNextTool` brightens and enables one at a time. The glue's match runs its strokes and then
 * unlocks the plaster; the plaster's match ends the scene. `unlocked_` drives both the unlocking
 * and the choice of guide.
 */
#include "GamePlay/XRay/XRayScene.h"

#include "Common/Layers/Effects.h"
#include "GamePlay/Handling.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

REGISTER_MINI_SCENE(XRayScene);

namespace {

/// In the order of use; a name is also the key of the tool's guide.
constexpr const char* kToolNames[] = {"jiaoshui", "jiaobu"};
// These are the tool numbers and also the tags of the nodes in the tray; they must follow the
// order of `kToolNames`.
constexpr int kGlue = 1;
constexpr int kPlaster = 2;

}  // namespace

void XRayScene::setUp() {
    fitBackground("bg");
    playAnimation("enter", [this] { initTools(); });
    wireTopBar(BackSound::Silent);
    startIdleGuide();
    // Darkens the tools at once, so that they do not enter in full colour before `initTools` runs.
    initToolColor();
}

void XRayScene::initToolColor() {
    for (int no : {kGlue, kPlaster}) find("plat")->childByTag(no)->setColor(kBlack);
}

void XRayScene::initTools() {
    const Node* wound = find("hurtRect");
    for (const char* name : kToolNames) {
        Node* node = kb::find(find("plat"), name);
        // The size before the push gives the numbers 1 and 2, so tool `no` ends up at `no - 1`.
        tools_.push_back(
            DragToRectTool::attach(node, this, tools_.size() + 1, DragToRectTool::getWorldBoundingBox(wound)));
        tools_.back()->setBEnable(false);
        showDragGuide(node, wound, name);
    }
    hideGuide();
    unlockNextTool();
}

void XRayScene::unlockNextTool() {
    // With both tools unlocked there is nothing left to open, and the index below would run past
    // the end.
    if (unlocked_ == std::ssize(tools_)) return;
    DragToRectTool* tool = tools_[unlocked_++];
    Node* node = tool->getBaseNode();
    // Swells and returns to the same size, as 1.25 * 0.8 is 1.
    node->run(act::sequence(act::scaleBy(0.3f, 1.25f), act::scaleBy(0.3f, 0.8f)));
    kb::burstParticles(node, "Particles/ulockEffect.plist", node->contentSize().center());
    node->setColor(kWhite);
    tool->setBEnable(true);
}

void XRayScene::pickTool(int) {
    idleGuide_.interrupt();
    audio::playEffect("sound/touch.mp3");
}

void XRayScene::resetTool(int, float) {
    audio::playEffect("sound/sub_button.mp3");
}

void XRayScene::toolMatch(int no) {
    DragToRectTool* tool = tools_[no - 1];
    tool->bLocked = true;
    no == kGlue ? spreadGlue(tool) : stickPlaster(tool->getBaseNode());
}

void XRayScene::spreadGlue(DragToRectTool* glue) {
    Node* bottle = glue->getBaseNode();
    // Width and height trade places because the bottle works while turned by 135 degrees. A bottle
    // 100 wide and 200 high gives a stroke of (20, 20).
    const Vec2 stroke(0.1f * bottle->contentSize().height, 0.2f * bottle->contentSize().width);
    // Runs after the last turn, so the plaster becomes available when the glue is finished and on
    // its way back.
    const auto done = [this, glue] {
        glue->backToOrigin();
        idleGuide_.armFor(1);
        unlockNextTool();
        audio::playEffect("sound/ok.mp3");
    };
    // The bottle arrives one stroke beyond the wound's place, tips over, and moves two strokes
    // further while the glue fades in.
    bottle->run(act::sequence(act::moveTo(0.3f, handling::placeOf(find("hurt"), bottle) + stroke),
                              act::rotateTo(0.3f, -135), act::call([this] { find("hurt2")->run(act::fadeIn(0.5f)); }),
                              act::moveBy(0.5f, stroke * 2), act::rotateTo(0.3f, 0), act::call(done)));
}

void XRayScene::stickPlaster(Node* plaster) {
    const auto complete = [this, plaster] {
        reportThenLeave(telling(&XRaySceneDelegate::XRayComplete));
        celebrate(plaster);
    };
    // The report waits a second after the plaster has turned, so it can be seen in place.
    plaster->run(act::sequence(act::moveTo(0.3f, handling::placeOf(find("hurt"), plaster)), act::rotateTo(0.3f, 75),
                               handling::sound("sound/ok.mp3"), act::after(1, complete)));
}

void XRayScene::showMoveGuide() {
    // The count is one ahead of the index: with 1 unlocked the guide is that of the glue. During
    // the entrance it is 0 and there is no guide.
    if (unlocked_ > 0) guides()->showGuide(kToolNames[unlocked_ - 1]);
}
