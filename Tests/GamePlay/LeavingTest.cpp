#include "AppShell/Scenes/TestMenu.h"
#include "GamePlay/Clearing/MouthLaserScene.h"
#include "GamePlay/Clearing/NoseLaserScene.h"
#include "GamePlay/Mixing/MakeMedicineScene.h"
#include "GamePlay/XRay/FootXRayScene.h"
#include "Tests/GamePlay/MiniSceneFixture.h"

using namespace driver;
using namespace engine;
using namespace play;

namespace {

using Leaving = MiniSceneFixture;

TEST_F(Leaving, EveryMiniSceneOpensOverTheMenuAndBackReturnsToIt) {
    for (const char* name :
         {"BowelMazeGameScene", "NoseMazeGameScene", "CureThroatScene", "FootXRayScene", "JuiceMakerGameScene",
          "EarPuzzleGameScene", "KeyPuzzleGameScene", "LinkWireScene", "MakeMedicineScene", "MouthLaserScene",
          "NoseLaserScene", "NoseSuckerScene", "XRayScene"}) {
        SceneRegistry::open(name);
        leaveMiniScene();
        EXPECT_TRUE(find<TestMenu>()) << name;
    }
}

TEST_F(Leaving, EarlyReportsNothing) {
    open<NoseLaserScene>();
    leaveMiniScene();
    open<MouthLaserScene>();
    tapVirus(2);
    leaveMiniScene();
    open<MakeMedicineScene>();
    drag(wantedIngredients()[0], "endBox");
    leaveMiniScene();
    expectBackAtOpener(0);
}

TEST_F(Leaving, BackAtAnyMomentOfTheEndPopsOneScene) {
    for (int frames = 0; frames < 100; frames += 9) {
        SCOPED_TRACE(frames);
        reports_ = 0;
        open<FootXRayScene>();
        for (int bone = 1; bone <= 4; ++bone) drag(format("tool%d", bone), format("bone%d", bone));
        const Vec2 back = centerOf(node("backButton"));
        step(frames);
        const int reportsBeforeBack = reports_;
        tap(back);
        expectBackAtOpener(reportsBeforeBack);
    }
}

}  // namespace
