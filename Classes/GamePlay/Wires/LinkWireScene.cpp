/*
 * Shakes a line's first end during a drag and leaves once no line is broken.
 */
#include "GamePlay/Wires/LinkWireScene.h"

#include "Toolkit/Toolkit.h"

using namespace engine;

REGISTER_MINI_SCENE(LinkWireScene);

constexpr int kShakeTag = 999;

void LinkWireScene::shakeAnimation(int line) {
    const Vec2 dip(0, -2.5f * sizeScale);
    Node* end = looseEnd(line, 1);
    // Clears a shake that is still running, so that two do not add up. The tag lets `dragEnded`
    // stop the new one alone.
    end->stopAllActions();
    end->run(act::forever(act::sequence(act::moveBy(0.1f, dip), act::moveBy(0.1f, -dip))).tagged(kShakeTag));
}

void LinkWireScene::dragEnded(int line) {
    looseEnd(line, 1)->stopAction(kShakeTag);
}

void LinkWireScene::lineJoined() {
    if (!firstBrokenLine()) leaveThenReport(telling(&LinkWireSceneDelegate::LinkWireComplete));
}
