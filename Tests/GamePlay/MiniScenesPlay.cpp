#include "Tests/GamePlay/MiniScenesPlay.h"

#include "Engine/Engine.h"
#include "GamePlay/Clearing/MouthLaserScene.h"
#include "GamePlay/Clearing/NoseLaserScene.h"
#include "GamePlay/Mixing/JuiceMakerGameScene.h"
#include "GamePlay/Mixing/MakeMedicineScene.h"
#include "GamePlay/Puzzles/KeyPuzzleGameScene.h"
#include "GamePlay/XRay/FootXRayScene.h"
#include "Tests/Driver/Guide.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

/// The child of `shelf` that shows the same picture.
Node* twinOf(const std::string& picture, Node& shelf) {
    for (Node* child : shelf.children()) {
        const auto* sprite = dynamic_cast<Sprite*>(child);
        if (sprite && sprite->file() == node<Sprite>(picture).file()) return child;
    }
    return nullptr;
}

/// Spots on the nose that are yet to burst.
int spotsLeft() {
    int left = 0;
    for (int tag = 1; tag <= 3; ++tag) left += node("frame").childByTag(tag)->isVisible();
    return left;
}

/// The nose laser's one finger leads the gun onto the first spot, and the gun stays there until the spot bursts;
/// the child, who has seen how, burns the others without a finger.
void followNoseLaserGuide() {
    carryAlongGuide();
    screenshot("nose-laser-beam-1");
    waitUntil([] { return spotsLeft() == 2; }, "the first spot to burst");
    for (int tag = 2; tag <= 3; ++tag) {
        Node* spot = node("frame").childByTag(tag);
        aimLaserAt(spot);
        if (tag == 2) screenshot("nose-laser-beam-2");
        waitUntil([spot] { return !spot->isVisible(); }, "the spot to burst");
    }
    release();
    waitUntilMiniSceneIsGone();
}

}  // namespace

void followMiniSceneGuides() {
    waitFor<MiniScene>();
    waitForFade();
    // The viruses are there to be seen, and no finger shows them.
    if (find<MouthLaserScene>()) return playMouthLaser();
    if (find<NoseLaserScene>()) return followNoseLaserGuide();
    for (int gestures = 0; gestures < 30; ++gestures) {
        waitUntil([] { return !find<MiniScene>() || shownGuide(); }, "a guide finger or the end");
        if (!find<MiniScene>()) return waitForFade();
        followGuide();
    }
    fail("the guide goes round in circles");
}

void waitForJugGuide() {
    waitUntil([] { return shownGuide() && !shownGuide()->isTap(); }, "the jug's finger");
}

void waitForFade() {
    waitUntil([] { return !TransitionFadeWithWhite::getInstance()->isFading(); }, "the white fade to end");
}

void waitUntilMiniSceneIsGone() {
    waitUntil([] { return !find<MiniScene>(); }, "the mini-scene to pop");
    waitForFade();
}

void leaveMiniScene() {
    waitFor<MiniScene>();
    tap("backButton");
    waitUntilMiniSceneIsGone();
}

std::vector<Node*> wantedIngredients() {
    std::vector<Node*> wanted;
    for (int place : {1, 2, 3}) wanted.push_back(twinOf(format("fruit%d", place), node("board")));
    return wanted;
}

std::vector<Node*> wantedFruits() {
    Node& scene = waitFor<JuiceMakerGameScene>();
    waitUntil([&] { return scene.childByTag(1); }, "the fruits");
    std::vector<Node*> wanted;
    for (int place : {1, 2, 3}) wanted.push_back(twinOf(format("plate%d/fruit", place), scene));
    return wanted;
}

void aimLaserAt(const Target& target) {
    moveTo(finger() + target.point() - node("laser").worldPosition());
}

void tapVirus(int tag) {
    Node* virus = node("bg").childByTag(tag);
    waitUntil([virus] { return isOnScreen(virus) && virus->scale() == 1; }, "the virus to show");
    tap(virus);
}

Target placeOfBone(int bone) {
    return pointOn("monitor", centerOf(node(format("bone%d", bone))));
}

Target placeOfKey(int key) {
    const Node& fitted = node(format("key%d_0", key));
    return pointOn(fitted.parent(), centerOf(fitted));
}

void setBones() {
    waitFor<FootXRayScene>();
    for (int bone = 1; bone <= 4; ++bone) drag(format("plat/tool%d", bone), placeOfBone(bone));
}

void playFootXRay() {
    setBones();
    waitUntilMiniSceneIsGone();
}

void burnNoseSpots() {
    waitFor<NoseLaserScene>();
    press("gun");
    for (int tag = 1; tag <= 3; ++tag) {
        Node* spot = node("frame").childByTag(tag);
        aimLaserAt(spot);
        waitUntil([spot] { return !spot->isVisible(); }, "the spot to burst");
    }
    release();
}

void playNoseLaser() {
    burnNoseSpots();
    waitUntilMiniSceneIsGone();
}

void playMouthLaser() {
    waitFor<MouthLaserScene>();
    waitForFade();
    for (int tag = 1; tag <= 3; ++tag) tapVirus(tag);
    waitUntilMiniSceneIsGone();
}

void makeMedicine() {
    waitFor<MakeMedicineScene>();
    for (Node* ingredient : wantedIngredients()) {
        drag(ingredient, "endBox");
    }
    drag("stick", "endBox");
    followGuide();  // The bottle, lifted until it pours.
}

void playMedicine() {
    makeMedicine();
    waitUntilMiniSceneIsGone();
}

void playJuiceMaker() {
    for (Node* fruit : wantedFruits()) drag(fruit, "gz_zzj_4_2");
    // The lid goes onto the jug, where the machine's marker for it lies.
    drag("cover", pointOn("zorder1", centerOf(node("coverCheckNode"))));
    waitForGuide();  // The switch's, once the juicer is ready.
    tap("switch");
    waitForJugGuide();
    followGuide();  // The jug, lifted until it pours.
    waitUntilMiniSceneIsGone();
}

void playKeyPuzzle() {
    waitFor<KeyPuzzleGameScene>();
    for (int key = 1; key <= 6; ++key) drag(format("key%d", key), placeOfKey(key));
    waitUntilMiniSceneIsGone();
}

}  // namespace play
