/*
 * Shows the arcade's pop-ups and its box page over plain scenes, and checks what their buttons do
 * to the balance, the settings and the stack of scenes. Each pop-up is added to the running scene
 * and left to settle before it is touched, since its parts move at first. Prizes are followed by
 * the setting named in the request, and the way back by the number of scenes left.
 */
#include "MiniGames/Popups/MiniGamePopups.h"
#include "Tests/MiniGames/ArcadeTest.h"

using namespace engine;
using namespace driver;

namespace {

using ArcadePopups = ArcadeTest;

// Counts the calls, so that a purchase reported twice shows as well as one not reported.
struct Buyer : MiniGamePurchaseFinishedDelegate {
    int purchases = 0;
    void purchaseFinished(Node*) override { ++purchases; }
};

/// Shows the pop-up, and waits until its plate has grown and its veil has darkened.
void show(const Ref<Node>& popup) {
    director().runningScene()->addChild(popup, 50);
    // Settled means that no node in the pop-up's whole tree has an action running. A pop-up with
    // an endless animation would never get there.
    const auto isSettled = [&] {
        bool moves = false;
        popup->walk([&](Node& node) { moves = moves || node.actionCount() > 0; });
        return !moves;
    };
    waitUntil(isSettled, "the pop-up to settle");
}

/// The balance's digits stand with their middle at a fifth of the strip's height.
void expectBalanceMiddleOnItsStrip(const std::string& balance) {
    const std::vector<Node*> labels = nodesWhere([&](Node& node) {
        const auto* label = dynamic_cast<MiniGameImageLabelSprite*>(&node);
        return label && label->getText() == balance;
    });
    // The label is found by its text alone, so the number must appear only once on the screen.
    ASSERT_EQ(labels.size(), 1u);
    const Node& strip = *labels[0]->parent();
    // The strip may be moved or scaled, so the point is converted to world coordinates, in which
    // centerOf measures the digit.
    const float middle = strip.toWorld({0, 0.2f * strip.contentSize().height}).y;
    EXPECT_NEAR(centerOf(*labels[0]->children().front()).y, middle, 0.5f);
}

TEST_F(ArcadePopups, APurchaseNeedsTheBalance) {
    launchGameAt([] { return Scene::create(); });
    // One buyer serves both attempts: the first brings the count to 1, and the second must leave
    // it there.
    Buyer buyer;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // At a price of 15, the balance of 20 covers the first purchase and leaves 5, too little
        // for the second.
        const auto popup = MiniGamePurchasePopLayer::scene(15, &buyer);
        show(popup);
        screenshot("purchase");
        if (attempt == 0) expectBalanceMiddleOnItsStrip("20");
        Node* unlock = popup->findByName("unlock");
        // The second time the balance is short, and the button is disabled.
        tap(attempt == 0 ? Target(unlock) : anyNodeAt(centerOf(*unlock)));
        EXPECT_EQ(buyer.purchases, 1);
        EXPECT_EQ(miniGames().balance(), 5);
    }
    tap("play");
    waitFor<MiniGameMainPage>();
}

TEST_F(ArcadePopups, ThePrizeIsOfferedAndWonFromABox) {
    launchGameAt([] { return Scene::create(); });
    const auto request = MiniGamePropInfo::create();
    request->setPicName("ui_jbb_4.png");
    // Names the setting that a win turns on, which the end of the test reads.
    request->setKeyName("prizeWon");
    show(MiniGameCommomPopLayer::scene(request));
    screenshot("prize");
    tap("win");
    waitFor<MiniGameMainPage>();

    director().pushScene(MiniGameBoxScene::scene(1));
    tap("box");
    waitUntilStill("openedBox");
    // It opens over the plate's own place.
    EXPECT_FLOAT_EQ(node("openedBox").position().x, kMiniGameSizeDevice.width / 2);
    tap(anyNodeAt(centerOf(waitFor("done"))));  // Too early: it is still fading in.
    // The title, the empty scene, the list and the box page: the early tap closed nothing.
    EXPECT_EQ(director().sceneCount(), 4);
    waitUntilSettled("done");
    screenshot("box-won");
    tap("done");
    // The win closes the list together with the box page and returns to the scene that offered the
    // prize.
    EXPECT_EQ(director().sceneCount(), 2);
    EXPECT_TRUE(settings().getBool("prizeWon"));
}

TEST_F(ArcadePopups, OneOfThreeBoxesHoldsThePrize) {
    launchGame();
    miniGames().setPropInfo(MiniGamePropInfo::create());
    miniGames().getPropInfo()->setPicName("ui_jbb_4.png");
    miniGames().getPropInfo()->setKeyName("prizeWon");
    int wins = 0;
    for (int box = 0; box < 3; ++box) {
        // Fixing the random numbers anew each time puts the prize in the same box, while the test
        // opens another one. Exactly one of the three rounds can then win.
        Random::fix(1);
        settings().setBool("prizeWon", false);
        // A win closes the scene below the boxes as well, so each round puts an empty one there to
        // be closed.
        director().pushScene(Scene::create());
        director().pushScene(MiniGameBoxScene::scene(3));
        const int scenes = director().sceneCount();
        waitUntilSettled("box");
        screenshot("boxes");
        // The boxes carry the tags 10, 11 and 12 under one parent.
        tap(node("box").parent()->childByTag(10 + box));
        tap("done");
        const bool won = settings().getBool("prizeWon");
        EXPECT_EQ(director().sceneCount(), scenes - (won ? 2 : 1));
        wins += won;
    }
    EXPECT_EQ(wins, 1);
}

TEST_F(ArcadePopups, APopLayerTakesTouchesOnlyWhileShownAndGoesWithItsBackground) {
    launchGameAt([] { return Scene::create(); });
    Scene* scene = director().runningScene();
    const auto layer = MINIGAMEUI::MiniGamePopLayer::createDressed({.background = "tsbg.jpg", .scene = scene});
    show(layer);
    // Hiding the scene hides the layer with it, though the layer's own flag is untouched; it must
    // then ignore the tap.
    scene->setVisible(false);
    tap(anyNodeAt({50, 50}));
    EXPECT_FALSE(layer->wasTouched());
    scene->setVisible(true);
    tap(anyNodeAt({50, 50}));  // The layer shows nothing of its own; its background lies in the scene.
    EXPECT_TRUE(layer->wasTouched());
    // The touch removes both the layer and the background that createDressed put into the scene.
    EXPECT_EQ(scene->childCount(), 0);
}

}  // namespace
