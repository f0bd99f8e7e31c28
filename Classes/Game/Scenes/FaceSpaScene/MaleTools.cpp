// The face spa of Dad, whose beard has run wild, and of the boy, whose play beard is stuck on.
#include "Game/Scenes/FaceSpaScene/FaceSpaScene.h"

using namespace engine;

namespace kb {
namespace {

/// It stands in for the trimmer while that works.
constexpr char kTrimmerNode[] = "StaticNode_Male_1";
constexpr Frames kTrimmerFrames{"Images/qd/tool/qd_tool_jd", 1, 2, 0.5f};
// Six passes of 0.5 seconds make 3 seconds of trimming, two passes for each of the three
// stretches.
constexpr int kTrimmerPasses = 6;
// The trimmer works in three stretches: across Dad's beard, and up the boy's.
constexpr float kAcrossShares[] = {1, 1 / 3.f, 1 / 1.5f};
// The offset above the beard's position, the same for all stretches across. Only the boy's
// stretches change in height.
constexpr float kAcrossHeight = 50;
// The `f` matters in both tables: 1 / 3 in whole numbers would be 0.
constexpr float kUpShares[] = {1 / 4.5f, 1 / 2.5f, 1 / 1.5f};

// Shared by the fades and the waiting time of drying, lathering, shaving and soaping, so that each
// fade is over when its step ends.
constexpr float kWashSeconds = 2;
constexpr int kCheekCount = 2;

}  // namespace

// Chooses by step, as the women's version does. kMaleRinsing goes to the same rinse() as kRinsing.
void FaceSpaScene::ProcessMaleTools(const LevelTool& tool, Node& target) {
    switch (status()) {
        case kTrimming:
            return trim(tool, target);
        case kLathering:
            return lather(tool);
        case kShaving:
            return shave(tool);
        case kSoaping:
            return soap(tool);
        case kMaleRinsing:
            return rinse(tool);
        case kMaleDrying:
            fadeAway(part("SpriteSZ"), kWashSeconds);
            return work(kWashSeconds, Look::Unmoved, advancing(tool, kSheetMasking, kSheetMask));
        case kSheetMasking:
            return laySheetMask(tool);
        case kMoisturizing:
            return moisturize(tool, target);
    }
}

void FaceSpaScene::trim(const LevelTool& trimmer, Node& beard) {
    placeTrimmer(beard, 0);
    trimmer.loopSound();
    // The count has to outlive this call, and copies of the callback must share it, hence the
    // shared pointer. It relies on afterPass being run once after each pass.
    const auto passes = std::make_shared<int>(0);
    const auto afterPass = [this, &beard, passes] { playCutHZCallBack(beard, ++*passes); };
    playFrames(find(kTrimmerNode), kTrimmerFrames, afterPass, kTrimmerPasses);
    workWith(trimmer, kTrimmerNode, kTrimmerPasses * kTrimmerFrames.seconds, Look::Unmoved, [this, trimmer] {
        // The cast gives null if the part is missing or is no sprite, and then only the change of
        // picture is skipped.
        if (auto* stubble = dynamic_cast<Sprite*>(part("SpriteHZ"))) {
            stubble->setTexture(role() == Role::Man ? "Images/body/body_body2_hz4.png"
                                                    : "Images/body/body_body3_hz5.png");
        }
        advance(trimmer, kLathering, kShavingFoam);
    });
}

// For Dad a beard 300 wide gives x offsets of 300, 100 and 200 at a fixed height. For the boy a
// beard 90 high gives y offsets of 20, 36 and 60, with x at half the beard's width plus half the
// trimmer's. Both are added to the beard's world position.
void FaceSpaScene::placeTrimmer(const Node& beard, int stretch) {
    Node* trimmer = find(kTrimmerNode);
    if (!trimmer) return;
    const Size size = beard.contentSize();
    const Vec2 across(size.width * kAcrossShares[stretch], kAcrossHeight);
    const Vec2 up((size.width + trimmer->contentSize().width) / 2, size.height * kUpShares[stretch]);
    trimmer->setWorldPosition(beard.worldPosition() + (role() == Role::Man ? across : up));
}

// With passes of 0.5 seconds, HZ1 starts to fade after 1 second and HZ2 after 2, each as the
// trimmer moves to its next stretch. Other counts change nothing, so a new kTrimmerPasses needs
// new numbers here.
void FaceSpaScene::playCutHZCallBack(const Node& beard, int passes) {
    if (passes == 2) {
        fadeAway(part("HZ1"), 1);
        placeTrimmer(beard, 1);
    } else if (passes == 4) {
        fadeAway(part("HZ2"), 2);
        placeTrimmer(beard, 2);
    }
}

void FaceSpaScene::lather(const LevelTool& foam) {
    foam.stop();
    foam.loopSound();
    appear(part("NodePM"), kWashSeconds);
    work(kWashSeconds, Look::Unmoved, [this, foam] { playShowPMCallBack(foam); });
}

void FaceSpaScene::playShowPMCallBack(const LevelTool& foam) {
    advance(foam, kShaving, kRazor);
}

void FaceSpaScene::shave(const LevelTool& razor) {
    razor.stop();
    // Hidden at once, while NodePM still covers it, so that the fading foam uncovers a smooth
    // face.
    showPart("SpriteHZ", false);
    fadeAway(part("NodePM"), kWashSeconds);
    work(kWashSeconds, Look::Unmoved, [this, razor] { playHidePMCallBack(razor); });
}

void FaceSpaScene::playHidePMCallBack(const LevelTool& razor) {
    showPart("NodePM", false);
    advance(razor, kSoaping, kSoap);
}

// Without the panel nothing starts and the step stays as it is.
void FaceSpaScene::soap(const LevelTool& bar) {
    Node* bubbles = part("PanelBubbles");
    if (!bubbles) return;
    bar.stop();
    // Showing the panel does not show a child that was hidden itself, so each bubble is switched
    // on before the panel fades in.
    for (const Ref<Node>& bubble : bubbles->children()) bubble->setVisible(true);
    appear(bubbles, kWashSeconds);
    work(kWashSeconds, Look::EyesShut, [this, bar] { playShowBubbleCallBack(bar); });
}

void FaceSpaScene::playShowBubbleCallBack(const LevelTool& bar) {
    advance(bar, kMaleRinsing, kMaleShower);
}

// The mask appears for 1 second and then plays for 1.5, and the work lasts the sum, 2.5. The
// frames are captured by value because the local is gone when the timer fires.
void FaceSpaScene::laySheetMask(const LevelTool& mask) {
    const Frames frames{role() == Role::Man ? "Images/qd/tool/th_tool_bb_" : "Images/qd/tool/th_tool_nh_", 1, 3, 1.5f};
    mask.putAway();
    appear(part("SpriteMM"), 1);
    after(1, [this, frames] { playFrames(part("SpriteMM"), frames); });
    work(1 + frames.seconds, Look::Unmoved, [this, mask] { playTakeOutMMCallBack(mask); });
}

void FaceSpaScene::playTakeOutMMCallBack(const LevelTool& mask) {
    // The fade runs on into the next step, since advance() does not wait for it.
    fadeAway(part("SpriteMM"), 1);
    advance(mask, kMoisturizing, kAloe);
}

// A cheek waits 1.5 seconds and fades for 1.5, so the last one is gone when the 3 seconds of work
// end. The first cheek holds nothing up, and the second can be treated right away.
void FaceSpaScene::moisturize(const LevelTool& aloe, Node& cheek) {
    constexpr float kSoakSeconds = 1.5f;
    if (!treatsNew(cheek)) return;
    cheek.setVisible(true);
    playFrames(&cheek, aloeFrames(2));
    cheek.run(act::sequence(act::delay(kSoakSeconds), act::fadeOut(kSoakSeconds)));
    if (doneCount() < kCheekCount) return;
    aloe.putAway();
    work(2 * kSoakSeconds, Look::Unmoved, [this] { playShowCreamCallBack(); });
}

void FaceSpaScene::playShowCreamCallBack() {
    showNextButton();
}

}  // namespace kb
