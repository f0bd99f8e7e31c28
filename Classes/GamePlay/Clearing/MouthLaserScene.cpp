/*
 * Sets three viruses roaming in endless loops and ends the scene once they are gone. A tap on a
 * virus and the laser's tip over a visible one both lead to kill(), which takes the virus out of
 * viruses_ at once but lets it die and fade on the screen. The last step of that fade asks
 * checkComplete() whether any are left.
 */
#include "GamePlay/Clearing/MouthLaserScene.h"

#include "AppShell/AppShell.h"
#include "GamePlay/Handling.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

REGISTER_MINI_SCENE(MouthLaserScene);

namespace {

Action laugh(int voice) {
    return handling::sound(format("sound/virusLaughing%d.mp3", voice));
}

// The two loops run side by side and their relative moves add up. Each goes out and back by the
// same amount, so the flight does not drift.
void fly(Node* virus) {
    const Vec2 across(-1.5f * windowSize().width, 0);
    const Vec2 bob(0, 0.05f * windowSize().height);
    virus->run(act::forever(act::sequence(laugh(3), act::moveBy(4, across), laugh(3), act::moveBy(4, -across))));
    virus->run(act::forever(act::sequence(act::moveBy(0.2f, bob), act::moveBy(0.2f, -bob))));
}

void crawl(Node* virus) {
    const Vec2 down(0, -100 * sizeScale);
    virus->setRotation(90);
    virus->run(act::forever(act::sequence(act::moveBy(2, down), laugh(2), act::moveBy(2, -down), laugh(2))));
}

void playPeekaboo(Node* virus) {
    const auto popUpThenHop = [](float sideways) {
        return act::sequence(act::show(), act::scaleTo(0.1f, 1), act::delay(2), act::scaleTo(0.1f, 0.01f), act::hide(),
                             act::moveBy(0.5f, {sideways * sizeScale, 0}), laugh(1));
    };
    // The hops add up to nothing (-75 + 150 - 75 = 0), so every round starts from the same place.
    virus->run(act::forever(act::sequence(popUpThenHop(-75), popUpThenHop(150), popUpThenHop(-75))));
}

struct VirusKind {
    /// The number in the names of its pictures.
    int germ;
    void (*roam)(Node*);
};

/// By tag, from 1.
constexpr VirusKind kViruses[] = {{1, fly}, {3, crawl}, {4, playPeekaboo}};

// Tag 3 picks kViruses[2], whose germ is 4, so the pose "normal" gives clean_germ4_normal.png. A
// tag outside 1 to 3 would read past the table.
std::string pictureOf(const Node* virus, const char* pose) {
    return format("Images/gameplay/game/sj/clean_germ%d_%s.png", kViruses[virus->tag() - 1].germ, pose);
}

}  // namespace

void MouthLaserScene::showAds() {
    showBannerAndSticker(kStikeezLocationMouthLaserScene);
}

void MouthLaserScene::setUp() {
    fitBackground("bg");
    playAnimation("start");
    wireTopBar(BackSound::Silent);
    initScars();
}

void MouthLaserScene::initScars() {
    for (int tag = 1; const VirusKind& kind : kViruses) {
        Node* virus = viruses_.emplace_back(find("bg")->childByTag(tag++));
        virus->run(act::forever(act::animateFiles({pictureOf(virus, "move1"), pictureOf(virus, "normal")}, 0.2f)));
        handling::listenOn(virus, [this, virus] { kill(virus); });
        kind.roam(virus);
    }
}

void MouthLaserScene::kill(Node* virus) {
    virus->removeListeners();
    std::erase(viruses_, virus);
    nodeDieAnimate(virus);
    // Must follow nodeDieAnimate(), which stops all actions. The last picture comes after 0.5 s
    // (two wobbles of 0.15 s and a delay of 0.2 s), so it stays for another 0.5 s before the fade.
    virus->run(act::sequence(act::delay(1), act::fadeOut(0.5f), act::call([this] { checkComplete(); })));
}

void MouthLaserScene::nodeDieAnimate(Node* virus) {
    const auto show = [virus](const char* pose) {
        return act::call([virus, pose] { kb::expect<Sprite>(virus)->setTexture(pictureOf(virus, pose)); });
    };
    const Action wobble = act::sequence(act::scaleTo(0.05f, 1.1f), act::scaleTo(0.1f, 0.9f));
    // Ends the roaming and the picture loop, which would otherwise paint over the dying poses.
    virus->stopAllActions();
    virus->run(act::sequence(show("die1"), wobble, wobble, show("die2"), act::delay(0.2f), show("die3")));
    audio::playEffect(format("sound/virusDead%d.mp3", virus->tag()));
}

void MouthLaserScene::checkComplete() {
    // Two viruses killed shortly after one another can both find the list empty when their fades
    // end; completed_ lets the first through and turns the second away.
    if (!viruses_.empty() || std::exchange(completed_, true)) return;
    celebrate(find("bg"));
    hideGuide();
    reportThenLeave(telling(&MouthLaserSceneDelegate::MouthLaserComplete));
}

void MouthLaserScene::pickTool(int) {
    hideGuide();
    setShown("laser", true);
}

void MouthLaserScene::toolMove(int) {
    const Vec2 tip = find("laser")->worldPosition();
    const auto hit = std::ranges::find_if(
        viruses_, [tip](const Node* virus) { return virus->isVisible() && virus->worldBoundingBox().contains(tip); });
    // One kill per move at most: kill() erases from viruses_, so the iterator must not be used
    // after it.
    if (hit != viruses_.end()) kill(*hit);
}

void MouthLaserScene::resetTool(int, float) {
    setShown("laser", false);
}
