/*
 * Lets four bones be dragged from the tray to their places on the picture. The tools are set up
 * when the entrance animation ends, and they report picks, releases and matches back here. A match
 * locks the tool and glides its piece into place, then `setBone` shows the fixed bone and counts
 * down to the report.
 */
#include "GamePlay/XRay/FootXRayScene.h"

#include "AppShell/AppShell.h"
#include "GamePlay/Handling.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

REGISTER_MINI_SCENE(FootXRayScene);

namespace {

/// Names both the place and its guide.
std::string boneName(int no) {
    return format("bone%d", no);
}

}  // namespace

void FootXRayScene::showAds() {
    showBannerAndSticker(kStikeezLocationFootXRayScene);
}

void FootXRayScene::setUp() {
    fitBackground("bg");
    // The targets and guides are measured in world coordinates, so they wait until the entrance
    // has brought the nodes to rest.
    playAnimation("enter", [this] { initTools(); });
    wireTopBar(BackSound::Silent);
}

void FootXRayScene::initTools() {
    for (int no = 1; no <= kBoneCount; ++no) {
        Node* piece = kb::find(find("plat"), format("tool%d", no));
        const Node* bone = find(boneName(no));
        // Number `no` is stored at `no - 1`, which `toolMatch` relies on.
        tools_.push_back(DragToRectTool::attach(piece, this, no, DragToRectTool::getWorldBoundingBox(bone)));
        showDragGuide(piece, bone, boneName(no));
    }
    hideGuide();
    startIdleGuide();
}

void FootXRayScene::pickTool(int) {
    idleGuide_.interrupt();
    audio::playEffect("sound/touch.mp3");
}

void FootXRayScene::resetTool(int, float) {
    audio::playEffect("sound/sub_button.mp3");
}

void FootXRayScene::toolMatch(int no) {
    // Locked before the piece glides, so the idle guide passes over this bone at once.
    tools_[no - 1]->bLocked = true;
    Node* piece = tools_[no - 1]->getBaseNode();
    piece->run(act::sequence(act::moveTo(0.3f, handling::placeOf(find(boneName(no)), piece)),
                             handling::sound("sound/ointment.mp3"), act::scaleTo(0.15f, 1.2f), act::scaleTo(0.15f, 1),
                             act::hide(), act::call([this, no] { setBone(no); })));
}

void FootXRayScene::setBone(int no) {
    setShown(boneName(no), true);
    idleGuide_.arm();
    if (--bonesLeft_ > 0) return;
    playParticle(this);
    reportThenLeave(telling(&FootXRaySceneDelegate::FootXRayComplete));
}

void FootXRayScene::showMoveGuide() {
    // Finds the unlocked tool with the lowest number; once all are locked, no guide is shown.
    const auto missing = std::ranges::find(tools_, false, &DragToRectTool::bLocked);
    if (missing != tools_.end()) guides()->showGuide(boneName((*missing)->getNo()));
}
