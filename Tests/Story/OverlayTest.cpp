/*
 * Exercises three overlays: the rating pop-up, added to the running scene by hand; the display at
 * the end of a clothes level, reached by playing the level; and the story's top bar, loaded alone
 * from its layout.
 */
#include "Game/UICommon/NewCommonUILayer/NewCommonUILayer.h"
#include "Game/UICommon/RatingLayer/RatingLayer.h"
#include "Progress/GameDiamondService.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Story/ClothesPlay.h"
#include "Tests/Story/LevelPlay.h"

using namespace driver;
using namespace engine;
using namespace play;

TEST_F(GameTest, TheRatingComesBackUntilItsBoxIsTicked) {
    launchGame();
    int closings = 0;
    // Two ticks cancel out, so only the single tick leaves the box ticked. It has to come last:
    // afterwards the loader gives no layer, and a further round would stop at the assertion.
    for (const int ticks : {0, 2, 1}) {
        const Ref<kb::RatingLayer> rating = kb::RatingLayer::layerWithCSLoader();
        ASSERT_TRUE(rating);
        director().runningScene()->addChild(rating)->initAndOpen([&] { ++closings; });
        for (int tick = 0; tick < ticks; ++tick) tap("ButtonCheck");
        EXPECT_EQ(isOnScreen("SpriteClick"), ticks == 1);
        tap("ButtonClose");
    }
    EXPECT_EQ(closings, 3);
    EXPECT_FALSE(kb::RatingLayer::layerWithCSLoader());
}

TEST_F(GameTest, TheDisplaySharesAPictureAndStays) {
    launchGame();
    openLevel(kb::eSceneID::ChangeClothes, kb::Role::Woman);
    hangUpClothes();
    dressFromBar();
    waitUntilSettled("Button_post");
    tap("Button_post");
    waitUntil([] { return files::exists(dataFolder() + "temp.jpg"); }, "the picture");
    EXPECT_TRUE(isOnScreen("Button_next_top"));
}

TEST_F(GameTest, TheStoryTopBarCountsDiamondsIn) {
    launchGameAt([] { return kb::loadScene(kb::NewCommonUILayer::kLayout); });
    const auto& counter = node<Label>("diamondValue");
    EXPECT_EQ(counter.text(), "20");
    GameDiamondService::getInstance()->addDiamond(30);
    // The label lags behind the service until the animation started here lands: still 20 after 1.7
    // s, and 20 + 30 = 50 after 1.7 + 0.8 = 2.5 s.
    director().events().post("onCreateDiamondAnimation");
    wait(1.7f);  // The diamonds are still on their way.
    EXPECT_EQ(counter.text(), "20");
    wait(0.8f);  // They have landed.
    EXPECT_EQ(counter.text(), "50");
}
