/*
 * Runs the course that the treatments share: entry, trays, tools, the idle finger and the way out
 * to the foot test. A derived scene hands its rows to setUpTray, which makes them draggable and
 * offers the first; events then come in by the tool's number in the tray, and the handlers of its
 * row do the step. tray_ lists the tools now in play, and currentTool_ counts from 1, with 0 for
 * none. finishStep moves on within a tray, changeTray brings the next one, and endTreatment
 * leaves.
 */
#include "Hospital/Treatments/TreatmentScene.h"

#include "Common/Layers/CommonUILayer.h"
#include "Common/Layers/DisplayUILayer.h"
#include "Common/Layers/Effects.h"
#include "Hospital/FootTest/FootTestScene.h"
#include "Progress/GameDataService.h"
#include "Toolkit/Toolkit.h"
#include "Toolkit/Transitions/TrasitionCurtainEffectInL.h"
#include "Town/WorkPlace/WorkPlaceMapScene.h"

using namespace engine;

namespace {

constexpr const char* kTrays[] = {"plat", "plat2", "plat3"};
constexpr float kToolBackSeconds = 0.2f;
constexpr float kFarewellSeconds = 2;
constexpr float kCurtainSeconds = 1;

}  // namespace

Ref<Scene> TreatmentScene::sceneFor(PatientIndex patient, const char* layout) {
    // Set before the load, so that whatever the layout creates already finds this patient.
    progress().patientIndex = patient;
    return kb::loadScene(layout);
}

ActivityInfo TreatmentScene::activityInfo() const {
    const Plan own = plan();
    return {.restart = own.restart,
            .place = [] { return WorkPlaceMapScene::scene(); },
            .sticker = own.sticker,
            .stickerPosition = own.stickerPosition};
}

void TreatmentScene::onFirstEntry() {
    fitBackground("bg");
    // begin waits for the end of this animation, while prepare runs at the end of this method,
    // when the patient and the guide are ready for it.
    playAnimation("enter", [this] { begin(); });
    find<CommonUILayer>("CommonUILayer")->getNextButton()->setVisible(false);
    find<DisplayUILayer>("DisplayUILayer")->getNextButton()->setOnClick([this] { backCallback(); });
    patient_ = find<BasePatientNode>("patient");
    patient_->sad();
    followFingerWithEyes();
    idleGuide_.start(find<GameGuideLayer>("GameGuideLayer"), plan().idleSeconds, [this] { showMoveGuide(); });
    idleGuide_.armFor(kPromptSeconds);
    for (const char* tray : kTrays) initToolColor(tray);
    prepare();
}

void TreatmentScene::followFingerWithEyes() {
    const auto look = [this](const Touch& touch) {
        patient_->moveEyes(touch.location);
        return true;
    };
    const auto lookAhead = [this](const Touch&) { patient_->resetEyes(); };
    patient_->addTouchListener({.began = look, .moved = look, .ended = lookAhead, .cancelled = lookAhead});
}

void TreatmentScene::onReturn() {
    scheduleOnce("delayToolBack", kToolBackSeconds, [this] { delayToolBack(); });
}

void TreatmentScene::delayToolBack() {
    // Armed before the handler runs, so that a handler can still disarm it, as backFromXRay does
    // in the woman's scene.
    idleGuide_.armFor(kPromptSeconds);
    if (TrayTool* tool = currentTool(); tool && tool->row().onReturn) tool->row().onReturn(*tool);
}

void TreatmentScene::initToolColor(const std::string& tray) {
    const Node* plat = findByName(tray);
    // Stops at the first missing tag: with children 1, 2 and 4, the last would keep its colour. A
    // layout that lacks this tray is passed over.
    for (int tag = 1; plat && plat->childByTag(tag); ++tag) plat->childByTag(tag)->setColor(kBlack);
}

void TreatmentScene::layOutTools(const std::string& tray, std::vector<Row> rows) {
    Node* plat = find(tray);
    for (Row& row : rows) {
        // Numbers start at 1 again in each tray, because closeTray empties tray_. The handlers
        // that receive a number subtract 1.
        const int no = static_cast<int>(tray_.size()) + 1;
        // Measured once, here: if the target moves later, the box does not follow it.
        const Rect endRect = row.target.empty() ? Rect() : DragToRectTool::getWorldBoundingBox(find(row.target));
        DragToRectTool* drag = DragToRectTool::attach(kb::find(plat, row.name), this, no, endRect);
        tray_.push_back(&tools_.emplace_back(std::move(row), plat, drag));
    }
    // A new tray puts away every finger, also one that still points at something of the steps before.
    idleGuide_.layer()->hideAll();
    idleGuide_.arm();
}

void TreatmentScene::setUpTray(const std::string& tray, std::vector<Row> rows) {
    layOutTools(tray, std::move(rows));
    unlockNextTool();
}

void TreatmentScene::setUpLoneTool(const std::string& tray, Row row) {
    layOutTools(tray, {std::move(row)});
    // Ready at once, without the light and the bow of offer. The tray must have been empty before,
    // as the tool is taken to be number 1.
    currentTool_ = 1;
    currentTool()->drag()->setEnabled(true);
}

void TreatmentScene::unlockNextTool() {
    // With three tools and the third current, nothing changes: the last tool stays current, its
    // onReturn can still be reached, and finishStep may be called at the end of a tray.
    if (currentTool_ == std::ssize(tray_)) return;
    ++currentTool_;
    currentTool()->offer();
    idleGuide_.arm();
}

void TreatmentScene::closeTray() {
    // Only the list is emptied. The tools stay in tools_, since glides and animations still under
    // way hold references to them.
    for (TrayTool* tool : std::exchange(tray_, {})) tool->retire();
    currentTool_ = 0;
}

void TreatmentScene::changeTray(const std::string& animation, Step setUpNext) {
    // The finger's time runs on while the next tray comes; should it run out first, the finger waits for the tray.
    closeTray();
    playAnimation(animation, std::move(setUpNext));
}

TrayTool* TreatmentScene::currentTool() const {
    return currentTool_ > 0 ? tray_[currentTool_ - 1] : nullptr;
}

void TreatmentScene::pickTool(int no) {
    tray_[no - 1]->pick();
    kb::playTouchSound();
    idleGuide_.interrupt();
}

void TreatmentScene::toolMove(int no) {
    TrayTool& tool = *tray_[no - 1];
    if (tool.row().onMove) tool.row().onMove(tool);
    if (eyesFollowTools_) patient_->moveEyes(tool.position());
}

void TreatmentScene::toolMatch(int no) {
    TrayTool& tool = *tray_[no - 1];
    if (tool.row().onMatch) tool.row().onMatch(tool);
}

void TreatmentScene::resetTool(int no, float duration) {
    tray_[no - 1]->reset(duration);
    audio::playEffect("sound/sub_button.mp3");
    patient_->resetEyes();
    idleGuide_.arm();
}

void TreatmentScene::work(TrayTool& tool, const Work& work, Step then) {
    // The tool is shown again, unless it stays hidden, and sent back before the step goes on. The
    // lock from glideTo is still set when `then` runs, so a step that wants another go has to call
    // giveBack.
    const auto putBack = [&tool, staysHidden = work.staysHidden, then = std::move(then)] {
        tool.node()->setVisible(!staysHidden);
        tool.growBack();
        then();
    };
    // The description and the callback are copied, because they are used after this call has
    // returned; the tool is held by reference.
    tool.glideTo(find(work.spot)->worldPosition(), work.approach, [this, &tool, work, putBack] {
        tool.node()->setVisible(false);
        if (work.onArrival) work.onArrival();
        playAnimation(work.animation, putBack)->setEventCallback([this](const auto& event) { onFrameEvent(event); });
    });
}

TrayTool::Handler TreatmentScene::workOnce(Work once) {
    return [this, once](TrayTool& tool) { work(tool, once, [this, eyes = once.eyes] { finishStep(eyes); }); };
}

void TreatmentScene::giveBack(TrayTool& tool) {
    tool.unlock();
    idleGuide_.arm();
}

void TreatmentScene::playParticle(const std::string& treated) {
    Node* node = find(treated);
    kb::burstParticles(node, "Particles/StarsMagic.plist", node->contentSize().center());
}

void TreatmentScene::celebrate(const std::string& treated) {
    playParticle(treated);
    audio::playEffect("sound/good.mp3");
}

void TreatmentScene::praise(const std::string& treated, Eyes eyes) {
    if (eyes == Eyes::Ahead) patient_->resetEyes();
    celebrate(treated);
    patient_->happy();
    // Sadness is queued behind the smile, as the treatment is not over. endTreatment queues none.
    patient_->addAction("sad", true);
}

void TreatmentScene::finishStep(Eyes eyes) {
    praise("foot", eyes);
    unlockNextTool();
}

void TreatmentScene::endTreatment(Eyes eyes) {
    playParticle();
    if (eyes == Eyes::Ahead) patient_->resetEyes();
    patient_->happy();
    patient_->clearAction();
    audio::playEffect("sound/level_completed.mp3");
    leaveForFootTest();
}

void TreatmentScene::leaveForFootTest() {
    idleGuide_.interrupt();
    closeTray();
    // The scene stays for another 2 seconds, in which this layer should no longer react to
    // touches.
    find("CommonUILayer")->removeListeners(true);
    scheduleOnce("delayPop", kFarewellSeconds, [this] { nextCallback(); });
}

void TreatmentScene::nextCallback() {
    // Set again before the foot test is built, because the index is shared and not this scene's
    // own.
    progress().patientIndex = plan().patient;
    director().replaceScene(TrasitionCurtainEffectInL::create(kCurtainSeconds, FootTestScene::scene()));
}

void TreatmentScene::showMoveGuide() {
    const TrayTool* tool = currentTool();
    // A locked tool is busy with its step or done with it, so no finger leads from it.
    if (!tool || tool->drag()->bLocked) return;
    const Row& row = tool->row();
    // nextSpot goes before the target, and null from it means no finger for now. The key joins
    // both names, as in chuangketie/cktOnTargetNode.
    if (const Node* goal = row.nextSpot ? row.nextSpot() : find(row.target)) {
        idleGuide_.layer()->showMoveGuide(tool->home(), goal->worldPosition(), row.name + '/' + goal->name());
    }
}

void TreatmentScene::showSwipeGuide(Vec2 start, Vec2 direction, const std::string& key) {
    // direction is expected to have length 1, such as {-1, 0} for a swipe to the left; a longer
    // one would stretch the path.
    idleGuide_.layer()->showMoveGuide(start, start + direction * (kSwipeLength * sizeScale), key);
}
