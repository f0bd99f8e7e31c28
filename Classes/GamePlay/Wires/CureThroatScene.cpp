/*
 * Lets a joined string be plucked once with its button. The string swings while both pegs rock,
 * and the end of the swing counts it off. After the second one the scene celebrates and leaves.
 */
#include "GamePlay/Wires/CureThroatScene.h"

#include "Toolkit/Toolkit.h"

using namespace engine;

REGISTER_MINI_SCENE(CureThroatScene);

namespace {

void rock(Node* peg, float degrees) {
    peg->run(act::sequence(act::rotateBy(0.2f, degrees), act::rotateBy(0.2f, -degrees)));
}

}  // namespace

void CureThroatScene::pluck(Widget* button) {
    const int line = button->tag();
    // Joining is tested first, so pressing the button of a broken line does not mark it as
    // plucked. `insert` reports false for a string that was plucked before.
    if (!isJoined(line) || !plucked_.insert(line).second) return;
    hideGuide();
    auto* string = find<Sprite>(format("line%d", line));
    string->setTexture(format("Images/gameplay/game/sdzl/sdzl_sd%d_4.png", line));
    audio::playEffect("sound/guitarString.mp3");

    const Vec2 swing(0, 25 * sizeScale);
    // Three swings of 0.1 seconds each bring the string back to where it hung.
    string->run(act::sequence(act::repeat(act::sequence(act::moveBy(0.05f, swing), act::moveBy(0.05f, -swing)), 3),
                              act::call([this] { pluckEnded(); })));
    rock(button, 30);
    rock(find(format("Button_%d_0", line)), -30);
}

void CureThroatScene::pluckEnded() {
    idleGuide_.armFor(1);
    if (--stringsLeft_ > 0) return;
    celebrate(find("bg"));
    deafenTopBar();
    leaveThenReport(telling(&CureThroatSceneDelegate::CureThroatComplete));
}

void CureThroatScene::showMoveGuide() {
    // Joining comes before plucking in the hints, so a joined string gets its click guide after no
    // broken line is left.
    if (firstBrokenLine()) return WireScene::showMoveGuide();
    for (int line = 1; line <= kStringCount; ++line) {
        if (plucked_.contains(line)) continue;
        return guides()->showClickGuide(find(format("Button_%d", line))->worldPosition(),
                                        format("rotateGuide%d", line));
    }
}
