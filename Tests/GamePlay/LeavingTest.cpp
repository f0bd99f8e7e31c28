/*
 * Leaves mini-scenes by the back button at different moments: right after opening, partway through
 * the task, and at spaced frames of the ending. In each case one scene must pop, and the number of
 * reports must fit the moment of leaving. A further test looks at how the scenes are built,
 * without opening them.
 */
#include "Common/Scenes/TestMenu.h"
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

const char* const kMiniScenes[] = {
    "BowelMazeGameScene", "NoseMazeGameScene",  "CureThroatScene", "FootXRayScene",     "JuiceMakerGameScene",
    "EarPuzzleGameScene", "KeyPuzzleGameScene", "LinkWireScene",   "MakeMedicineScene", "MouthLaserScene",
    "NoseLaserScene",     "NoseSuckerScene",    "XRayScene",
};

TEST_F(Leaving, EveryMiniSceneOpensOverTheMenuAndBackReturnsToIt) {
    for (const char* name : kMiniScenes) {
        SceneRegistry::open(name);
        leaveMiniScene();
        EXPECT_TRUE(find<TestMenu>()) << name;
    }
}

TEST_F(Leaving, OnlyTheMorningsTwoStandInTheirScenesWithoutATag) {
    // A std::string, because the comparisons below must compare text; with a const char* they
    // would compare addresses.
    for (const std::string name : kMiniScenes) {
        const Ref<Scene> scene = SceneRegistry::create(name);
        // An assertion that stops the test, since front() below needs a child to be there.
        ASSERT_EQ(scene->children().size(), 1u) << name;
        const bool isMorningsOwn = name == "JuiceMakerGameScene" || name == "KeyPuzzleGameScene";
        EXPECT_EQ(scene->children().front()->tag(), isMorningsOwn ? Node::kNoTag : kb::kRootTag) << name;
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
    // The last scene is already gone here, so this mainly gives late reports their time to show
    // up.
    expectBackAtOpener(0);
}

TEST_F(Leaving, BackAtAnyMomentOfTheEndPopsOneScene) {
    struct Ending {
        const char* scene;
        std::function<void()> finish;
        /// Until the pop has begun, and often enough to fall into each step of the end.
        int frames;
        // Frames between two tries. 100 by 9 gives the 12 moments 0, 9 and so on to 99; 196 by 6
        // gives 33, the last at 192.
        int step;
    };
    const Ending endings[] = {
        {"FootXRayScene",
         [this] {
             open<FootXRayScene>();
             setBones();
         },
         100, 9},
        {"NoseLaserScene",
         [this] {
             open<NoseLaserScene>();
             burnNoseSpots();
         },
         100, 9},
        {"MakeMedicineScene",
         [this] {
             open<MakeMedicineScene>();
             makeMedicine();
         },
         196, 6},
    };
    for (const Ending& ending : endings) {
        for (int frames = 0; frames < ending.frames; frames += ending.step) {
            SCOPED_TRACE(testing::Message() << ending.scene << " after " << frames << " frames");
            // All runs share one fixture, so the count of the run before has to go.
            reports_ = 0;
            ending.finish();
            // Read while the button is sure to exist; after the steps the scene may already be
            // popping, and the tap then goes to whatever lies at this point.
            const Vec2 back = centerOf(node("backButton"));
            step(frames);
            // What was reported by this moment must also be the final count: leaving before the
            // report must not let it come later, and leaving after it must not repeat it.
            const int reportsBeforeBack = reports_;
            tap(anyNodeAt(back));  // At that moment, whether it answers yet or not.
            expectBackAtOpener(reportsBeforeBack);
        }
    }
}

}  // namespace
