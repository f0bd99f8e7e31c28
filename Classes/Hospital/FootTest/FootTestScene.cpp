/*
 * Runs the foot test in two phases that share one set of drag callbacks. In the first, the tool on
 * the foot sets `toolState`; `updateProgress` turns that state into a rising or falling percentage
 * until the pass mark is exceeded, and `playFootSound` reads it to choose the voice. Passing locks
 * the tools and brings the socks, and a sock that matches ends the test. The phase has to change
 * before the socks are offered, because `testPhase` alone tells whether a match came from a tool
 * or a sock.
 */
#include "Hospital/FootTest/FootTestScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/Effects.h"
#include "Hospital/Patients/Patients.h"
#include "Hospital/Treatments/PreCureManScene.h"
#include "Hospital/Treatments/PreCureOldManScene.h"
#include "Hospital/Treatments/PreCureOldWomanScene.h"
#include "Hospital/Treatments/PreCureWomanScene.h"
#include "Progress/GameDataService.h"
#include "Progress/HandBookService.h"
#include "Toolkit/Guides/GameGuideLayer.h"
#include "Town/WorkPlace/WorkPlaceMapScene.h"

using namespace engine;

KB_REGISTER_READER(FootTestScene);
REGISTER_DEV_SCENE(FootTestScene);

namespace {

// A voice starts again once more than `repeatSeconds` have passed since its last start, if the
// foot still feels something.
struct Voice {
    const char* file;
    float repeatSeconds;
};

struct Patient {
    const char* layout;
    const char* foot;
    Voice laugh;
    Voice pain;
    Ref<Scene> (*treatment)();
    int handBookNo;
    int subLevel;
};

// The order must follow `PatientIndex`, since `patient()` uses the stored index, 0 to 3, as it is:
// index 2 is the old woman, with handbook number 5 and sub-level 3. The numbers in the image names
// follow another order.
constexpr Patient kPatients[] = {
    {.layout = SitPatientWomanNode::kLayout,
     .foot = "Images/body/rwj/rwj_rw3_jiao.png",
     .laugh = {"sound/womanLaugh.mp3", 4},
     .pain = {"sound/womanPain.mp3", 3.9f},
     .treatment = PreCureWomanScene::scene,
     .handBookNo = 3,
     .subLevel = 1},
    {.layout = SitPatientManNode::kLayout,
     .foot = "Images/body/rwj/rwj_rw1_jiao.png",
     .laugh = {"sound/manLaugh.mp3", 2},
     .pain = {"sound/manPain.mp3", 3.9f},
     .treatment = PreCureManScene::scene,
     .handBookNo = 4,
     .subLevel = 2},
    {.layout = SitPatientOldWomanNode::kLayout,
     .foot = "Images/body/rwj/rwj_rw4_jiao.png",
     .laugh = {"sound/oldWomanLaugh.mp3", 4},
     .pain = {"sound/oldWomanPain.mp3", 3.9f},
     .treatment = PreCureOldWomanScene::scene,
     .handBookNo = 5,
     .subLevel = 3},
    {.layout = SitPatientOldManNode::kLayout,
     .foot = "Images/body/rwj/rwj_rw2_jiao.png",
     .laugh = {"sound/oldManLaugh.mp3", 2},
     .pain = {"sound/oldManPain.mp3", 2.9f},
     .treatment = PreCureOldManScene::scene,
     .handBookNo = 6,
     .subLevel = 4},
};

constexpr int kToolCount = 4;
/// The tools after these hurt.
constexpr int kTicklingTools = 2;
constexpr int kSockCount = 6;

/// By `ToolState`.
constexpr float kPercentPerSecond[] = {25, -15, -5};
// Tickling from zero without a break takes 85 / 25 = 3.4 seconds to get here. Two seconds of
// hurting cost 30 percent, two idle ones 10.
constexpr float kPassPercent = 85;
constexpr float kSettlingSeconds = 1;
constexpr float kVoiceCheckSeconds = 0.02f;
constexpr float kSockGlideSeconds = 0.3f;

const Patient& patient() {
    return kPatients[progress().patientIndex];
}

}  // namespace

ActivityInfo FootTestScene::activityInfo() const {
    return {.title = HandBookService::getInstance()->getDataByNo(patient().handBookNo).title,
            .restart = patient().treatment,
            .place = WorkPlaceMapScene::scene,
            .sticker = kStikeezLocationFootTestScene};
}

void FootTestScene::onFirstEntry() {
    fitBackground("bg");
    seatPatient();
    addProgressBar();
    playAnimation("enter", [this] { initTools(); });
    // The updates need not wait for the tools: with no tool on the foot the progress is clamped at
    // 0.
    scheduleOnce("settle", kSettlingSeconds,
                 [this] { schedule("updateProgress", 0, [this](float seconds) { updateProgress(seconds); }); });
}

void FootTestScene::seatPatient() {
    find<Sprite>("foot")->setTexture(patient().foot);
    patientNode = find("patient")->addChild(kb::loadLayout<BasePatientNode>(patient().layout));
    // The patient attaches its timeline in `onEnter`, and an expression asked for before that
    // would be lost.
    patientNode->blink();
}

void FootTestScene::addProgressBar() {
    Node* holder = find("loadBarRect");
    progressBar = holder->addChild(
        ProgressTimer::create(Sprite::create("Images/gameplay/game/zbjc/zbjc_jdt_2.png"), ProgressTimer::Type::Bar));
    // The bar changes in height only and, with its midpoint at the bottom, rises from there.
    progressBar->setBarChangeRate({0, 1});
    progressBar->setMidpoint({0, 0});
    progressBar->setPosition(holder->contentSize().center());
}

void FootTestScene::initTools() {
    offer("plat", "tool", kToolCount);
}

void FootTestScene::initSocks() {
    offer("plat2", "sock", kSockCount);
}

// Makes each numbered sprite of a tray draggable to the foot and files it in `toolMap` under its
// sprite name, such as "tool3" or "sock3". The callbacks get the number alone, so tool 3 and sock
// 3 look the same there.
void FootTestScene::offer(const std::string& tray, const std::string& kind, int count) {
    const Node* target = find("sockRect");
    auto* guides = find<GameGuideLayer>("GameGuideLayer");
    for (int no = 1; no <= count; ++no) {
        const std::string name = kind + std::to_string(no);
        Node* sprite = kb::find(find(tray), name);
        if (!sprite) continue;
        toolMap[name] = DragToRectTool::attach(sprite, this, no, DragToRectTool::getWorldBoundingBox(target));
        guides->showMoveGuide(sprite->worldPosition(), target->worldPosition(), name);
    }
    // Finding out what tickles is the game, so no finger gives it away.
    guides->hideAll();
}

// Each move drops the feeling first, so that it ends when the tool leaves the foot, even if the
// drag goes on.
void FootTestScene::toolMove(int) {
    // A tool that is still on the foot reports its match right after this.
    if (testPhase == Phase::Tools) toolState = ToolState::Idle;
}

void FootTestScene::toolMatch(int no) {
    if (testPhase == Phase::Socks) return putOnSock(no);
    touchFoot(no <= kTicklingTools ? ToolState::Tickling : ToolState::Hurting);
}

// Clearing `toolTouching` lets the next drag have a reaction of its own.
void FootTestScene::resetTool(int, float) {
    toolState = ToolState::Idle;
    toolTouching = false;
    patientNode->happy();
    stopFootSound();
}

void FootTestScene::touchFoot(ToolState feeling) {
    // Set before the check below, so that the progress also follows a tool that leaves the foot
    // and comes back in the same drag.
    toolState = feeling;
    if (std::exchange(toolTouching, true)) return;
    feeling == ToolState::Tickling ? patientNode->veryHappy() : patientNode->sad();
    playFootSound(0);
    schedule("playFootSound", kVoiceCheckSeconds, [this](float seconds) { playFootSound(seconds); });
}

void FootTestScene::updateProgress(float seconds) {
    const float reached = testProgress + kPercentPerSecond[static_cast<int>(toolState)] * seconds;
    testProgress = std::clamp(reached, 0.f, kPassPercent);
    progressBar->setPercentage(testProgress);
    if (reached > kPassPercent) endToolPhase();
}

void FootTestScene::endToolPhase() {
    // Without this, the next update that tickles would end the phase a second time.
    unschedule("updateProgress");
    playParticle(find("foot"));
    playAnimation("popTool", [this] { initSocks(); });
    testPhase = Phase::Socks;
    patientNode->happy();
    stopFootSound();
    // Only the tools are in the map by now. The socks join it when "popTool" has ended and so stay
    // unlocked.
    for (const auto& [name, tool] : toolMap) {
        tool->bLocked = true;
        tool->backToOrigin();
    }
}

void FootTestScene::playFootSound(float seconds) {
    // Time also counts while the foot feels nothing, so a tool that returns in the same drag is
    // voiced only when the last voice is long enough ago: for the woman's laugh, more than 4
    // seconds.
    footSoundElapsed += seconds;
    if (toolState == ToolState::Idle) return;
    const Voice& voice = toolState == ToolState::Tickling ? patient().laugh : patient().pain;
    if (footSoundElapsed <= voice.repeatSeconds) return;
    footSoundElapsed = 0;
    footSoundId = audio::playEffect(voice.file);
}

void FootTestScene::stopFootSound() {
    unschedule("playFootSound");
    audio::stopEffect(footSoundId);
    // The next touch is then voiced at once instead of waiting out the last repeat.
    footSoundElapsed = kLongAgo;
}

void FootTestScene::putOnSock(int no) {
    // The name must match the one built in `offer`, or the lookup would add a null entry to the
    // map.
    DragToRectTool* tool = toolMap[format("sock%d", no)];
    tool->bLocked = true;
    auto* worn = find<Sprite>("sockOnTarget");
    worn->setTexture(format("Images/gameplay/game/hwz/hwz_wz_%d.png", no));
    Node* sock = tool->getBaseNode();
    // The move works in the coordinates of the sock's parent, hence the conversion. The dragged
    // sock hides before `endTest` shows the worn one, so one takes the other's place.
    sock->run(act::sequence(act::moveTo(kSockGlideSeconds, sock->parent()->toLocal(worn->worldPosition())), act::hide(),
                            act::call([this] { endTest(); })));
}

void FootTestScene::endTest() {
    setShown("sockOnTarget", true);
    playParticle(find("foot"));
    showDisplay();
    for (const auto& [name, tool] : toolMap) tool->bLocked = true;
    playAnimation("toolBack");
}

void FootTestScene::playParticle(Node* node) {
    audio::playEffect("sound/good.mp3");
    kb::burstParticles(node, "Particles/StarsMagic.plist", node->contentSize().center());
}

void FootTestScene::advanceDay() {
    progress().setSubLevelUp(GameDataService::kHospital, patient().subLevel);
}

void FootTestScene::backCallback() {
    kb::playTouchSound();
    quit();
    activity::reportQuit();
}

void FootTestScene::retryCallback() {
    // A retry also counts as a completed run, which is reported before the next mission begins.
    activity::reportCompleted();
    GameAnalyticsService::getInstance()->onMissionBegin(GAMissionTypeMainGame, progress().getCurrentMainGameID());
    restart();
}
