// The tools and gestures that more than one treatment has.
#include "Hospital/Treatments/TreatmentScene.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr int kStitchCount = 4;
constexpr float kStitchStep = 7.5f;
constexpr Approach kSutureApproach{0.3f, -45};
/// The number of the wound's picture before the first stitch.
constexpr int kOpenWound = 3;
constexpr float kHeldLaserScale = 0.625f;

constexpr float kFlightSeconds = 0.75f;
constexpr Vec2 kFlightBend{75, 75};
constexpr Vec2 kFlightEnd{200, 150};
constexpr float kFlightDegrees = 720;
constexpr float kFlightScale = 0.33f;

}  // namespace

TrayTool::Row TreatmentScene::cottonRow(const std::string& target) {
    return {.name = "mianqiu", .target = target, .onMatch = workOnce({"mianqiuOnTarget", "mianqiuWork"})};
}

TrayTool::Row TreatmentScene::sutureRow(const std::string& target) {
    return {.name = "fengzhen", .target = target, .held = {toolPicture("fz")}, .onMatch = by(&TreatmentScene::stitch)};
}

// Makes one stitch per match, so the needle has to be brought four times. After each of the first
// three it is given back; after the fourth it keeps its lock and the next tool is offered.
void TreatmentScene::stitch(TrayTool& suture) {
    Node* place = find("posContrlNode");
    // Moved before work looks up its spot. The first stitch leaves the place where it is, as none
    // is made yet; the second lowers it by 7.5 times sizeScale.
    place->setPositionY(place->position().y - kStitchStep * sizeScale * stitches_);
    // Counted on arrival, before the animation starts, because its ChangeScar event chooses the
    // wound's picture by the count: 3 + 1 gives jbwt_dsk_4 for the first stitch, and the fourth
    // gives jbwt_dsk_7.
    work(suture, {"fengzhenOnTarget", "fengzhenWork", kSutureApproach, [this] { ++stitches_; }}, [this, &suture] {
        if (stitches_ == kStitchCount) return finishStep();
        giveBack(suture);
        audio::playEffect("sound/ok.mp3");
    });
}

void TreatmentScene::onFrameEvent(const std::string& event) {
    if (event == "ChangeScar") {
        find<Sprite>("daokou")->setTexture(format("Images/gameplay/game/jbwt/jbwt_dsk_%d.png", kOpenWound + stitches_));
    } else if (event == "targetLock") {
        audio::playEffect("sound/targetLocked.mp3");
    }
}

// The flag is held by reference and read at each return, so it must outlive the row, as a member
// of the scene does. A copy would keep the value from the time when the tray was laid out.
TrayTool::Row TreatmentScene::laserRow(const std::string& target, Step open, const bool& cleared, Step then) {
    const auto aim = [this, target, open](TrayTool& laser) {
        laser.glideTo(find(target)->worldPosition(), kCalmly, [this, open] {
            idleGuide_.arm();
            open();
        });
    };
    const auto comeBack = [&cleared, then](TrayTool& laser) {
        // The laser is still locked from its aim. Uncleared, it is unlocked for another try;
        // cleared, it keeps the lock.
        cleared ? then() : laser.unlock();
        laser.glideHome();
    };
    return {.name = "jiguang",
            .target = target,
            .held = {toolPicture("jg"), kHeldLaserScale},
            .onMatch = aim,
            .onReturn = comeBack};
}

KBTouchDirectionTool* TreatmentScene::hearSwipes(Node* node, KBTouchDirectionTool::EndCallback callback) {
    KBTouchDirectionTool* tool = KBTouchDirectionTool::createWithBaseNode(node).get();
    tool->setTouchEndCallback(std::move(callback));
    return tool;
}

void TreatmentScene::flyAway(Node* node) {
    const Vec2 bend = kFlightBend * sizeScale;
    // All three parts are relative or fixed over the same 0.75 seconds: the node ends 200 right
    // and 150 up, times sizeScale, after two full turns and at a third of full scale. It is then
    // hidden, not removed.
    const Action flight =
        act::together(act::bezierBy(kFlightSeconds, bend, bend, kFlightEnd * sizeScale),
                      act::rotateBy(kFlightSeconds, kFlightDegrees), act::scaleTo(kFlightSeconds, kFlightScale));
    node->run(act::sequence(act::eased(ease::out(2), flight), act::hide()));
}
