/*
 * Pans over a picture taller than the screen, then fades to a newly made map scene. The picture is
 * fitted on the first entry, and the pan waits until the transition into the scene has ended, so
 * that none of it is lost behind that transition.
 */
#include "Town/Map/MapNightScene.h"

#include "AppShell/AppShell.h"
#include "Toolkit/Toolkit.h"
#include "Town/Map/MapScene.h"

using namespace engine;

KB_REGISTER_READER(MapNightScene);
REGISTER_DEV_SCENE(MapNightScene);

namespace {

/// How many screens high the picture is at least, so that there is something to pan over.
constexpr float kScreensHigh = 1.4f;
constexpr float kPanSeconds = 2;
constexpr float kDawnSeconds = 2;

}  // namespace

void MapNightScene::onEnter() {
    VXIAPScene::onEnter();
    if (!takeFirstEntry()) return;
    // In a scene 1000 high the picture has to cover 1400, which leaves at least 400 beyond the
    // screen.
    const Size covered(contentSize().width, contentSize().height * kScreensHigh);
    kb::KBUIHelper::fixNodeWithContentMode(find("bg"), covered, kb::KBUIHelper::ContentMode::AspectFill);
}

void MapNightScene::onEnterTransitionFinished() {
    VXIAPScene::onEnterTransitionFinished();
    Node* town = find("bg");
    town->run(
        act::sequence(act::moveTo(kPanSeconds, {windowSize().width / 2, town->contentSize().height}),
                      act::call([] { director().replaceScene(transition::fade(kDawnSeconds, MapScene::scene())); })));
}
