// What no button of the game leads to, and so no playthrough reaches.
#include <filesystem>

#include "Coloring/Books/CRPopLayer.h"
#include "Coloring/Books/ColorinBooksScene.h"
#include "Coloring/Canvas/ClipNode.h"
#include "Coloring/Display/DisplayScenes.h"
#include "Coloring/Draw/DrawScene.h"
#include "Coloring/Page/ColorinFillScene.h"
#include "Tests/Coloring/ColoringTest.h"

using namespace driver;
using namespace engine;
using namespace play;
using PictorDraw::DrawScene;
using pixels::IsNear;

namespace {

/// The picture flashes away as its snapshot is taken.
void waitUntilThePictureShowsAgain() {
    // One hidden layer is enough to make this false, so the flash counts as begun with the first
    // layer to go and as over with the last one back.
    const auto isShown = [] { return std::ranges::all_of(find<ColorinBoard>()->pictureLayers(), &Node::isShown); };
    // The picture still shows when the snapshot has just been asked for, so waiting for the
    // showing alone would pass at once. The hidden state must come first, and within 0.1 seconds,
    // which is six frames, so call this right after the request.
    waitUntil([&] { return !isShown(); }, "the snapshot's flash", 0.1f);
    waitUntil(isShown, "the picture after the snapshot's flash");
}

TEST_F(ColoringTest, TheSaveMenuKeepsASnapshotOrGoesOnToTheDisplay) {
    launchGameAt(ColorinBooksScene::scene);
    openCard("Dinosaurs", 1);
    tap(canvasAt(0.08f, 0.7f));
    find<ColorinFillScene>()->showSaveMenu();
    waitUntilSettled("Album");
    screenshot("page-save-menu");
    tap("Album");
    waitUntilThePictureShowsAgain();
    EXPECT_EQ(java().count("saveToAlbumWithFile"), 1);
    const Image snapshot = Image::load(dataFolder() + "temp.jpg").value();
    EXPECT_LT(pixels::at(snapshot, 10, 220).r, 128) << "the blue sky, at the top";
    EXPECT_THAT(pixels::at(snapshot, 100, 5), IsNear(kWhite));

    // The board is asked directly this time, with the menu left out. Sharing also leads on to the
    // display once "Mail" is tapped, which saving to the album does not show here.
    find<ColorinBoard>()->vistScreenShot(ColorinBoard::SnapshotTarget::Share);
    waitUntilThePictureShowsAgain();
    EXPECT_EQ(java().count("shareImage"), 1);
    tap("Mail");
    waitFor<ColoringDisplayScene>();
}

/// The file that the call handed over.
std::string handedFile(const char* call) {
    // Reads the first argument of the first such call. With no call made, or an argument that is
    // no string, the access throws and so ends the test.
    return std::get<std::string>(java().calls(call).at(0).arguments.at(0));
}

TEST_F(ColoringTest, ASnapshotIsHandedOnAlsoWhenItCouldNotBeWritten) {
    // A folder in the picture's place makes the write fail, and the folder inside it keeps it from
    // being removed as an empty one would be.
    std::filesystem::create_directories(dataFolder() + "temp.jpg/in the way");
    expectError("temp.jpg");
    launchGameAt(ColorinBooksScene::scene);
    openCard("Dinosaurs", 1);
    for (const auto target : {ColorinBoard::SnapshotTarget::Album, ColorinBoard::SnapshotTarget::Share}) {
        find<ColorinBoard>()->vistScreenShot(target);
        // The next snapshot's flash can be told from this one's only after the picture is back.
        waitUntilThePictureShowsAgain();
    }
    EXPECT_EQ(handedFile("saveToAlbumWithFile"), dataFolder() + "temp.jpg");
    EXPECT_EQ(handedFile("shareImage"), dataFolder() + "temp.jpg");
}

TEST_F(ColoringTest, ThePagesHiddenBackButtonLeadsToTheShelf) {
    launchGameAt(ColorinBooksScene::scene);
    openCard("Cars", 1);
    // If the button showed by itself, making it visible below would prove nothing.
    ASSERT_FALSE(isOnScreen("backButton"));
    // A tap waits until its target shows, so on the hidden button it would run out of patience.
    node("backButton").setVisible(true);
    tap("backButton");
    waitFor<ColorinBooksScene>();
}

TEST_F(ColoringTest, TheBoardSharesItsPictureAndItsDisabledBackButtonPops) {
    launchGameAt(DrawScene::scene);
    // Spelling out the first pair fixes the type of the list, which lets the other two be written
    // as bare braces.
    for (const auto& [share, call] : {std::pair{&DrawScene::shareToTwitter, "shareByTwitterWithFile"},
                                      {&DrawScene::shareToFacebook, "shareByFacebookWithFile"},
                                      {&DrawScene::shareWithMail, "shareByEmailWithFile"}}) {
        (find<DrawScene>()->*share)();
        EXPECT_EQ(java().count(call), 1) << call;
    }
    EXPECT_EQ(savedPicture().width(), 640);
    EXPECT_TRUE(make<DrawBGConfig>()->texture);

    ASSERT_FALSE(node<Widget>("backButton").isEnabled());
    // A press also waits for its target to be enabled, so the button has to be switched on by hand
    // before the tap.
    node<Widget>("backButton").setEnabled(true);
    tap("backButton");
    waitUntil([] { return !find<DrawScene>(); });
}

TEST_F(ColoringTest, TheBoardsSharesHandOnItsPictureAlsoWhenItCouldNotBeWritten) {
    std::filesystem::create_directories(dataFolder() + "screen.png/in the way");
    expectError("screen.png");
    launchGameAt(DrawScene::scene);
    find<DrawScene>()->shareWithMail();
    EXPECT_EQ(handedFile("shareByEmailWithFile"), dataFolder() + "screen.png");
}

TEST_F(ColoringTest, AClipNodeCutsItsChildrenToItsScaledRegion) {
    launchGameAt(DrawScene::scene);
    ClipNode* clip = find<DrawScene>()->addChild(make<ClipNode>(), 10);
    clip->addChild(ColorLayer::create(kWhite));
    clip->setClippingRegion({{50, 50}, {40, 40}});
    clip->setClippingScale(2);
    // The scale stretches the size and leaves the corner where it is: 40 times 2 is 80, so the
    // region runs from 50 to 130 both ways. Points 5 units inside either edge are white and points
    // 5 units outside are black. Were the corner scaled too, the region would begin at 100 and 55
    // would be black.
    for (const float at : {55, 125}) EXPECT_EQ(colorAt({at, at}), kWhite) << at;
    for (const float at : {45, 135}) EXPECT_EQ(colorAt({at, at}), kBlack) << at;
}

TEST_F(ColoringTest, APopLayerLeavesOnATouchUnlessItsTitleBarHasAButton) {
    launchGameAt(DrawScene::scene);
    DrawScene* scene = find<DrawScene>();
    // The frame covers 0 to 100 across and 100 to 200 up, so of the two taps at x 50 the one at y
    // 50 misses it and the one at y 150 hits it.
    scene->addChild(make<CRPopLayer>(), 10)->setUnTouchFrame({{0, 100}, {100, 100}});
    tap(anyNodeAt({50, 50}));  // Outside the layer's frame.
    EXPECT_TRUE(find<CRPopLayer>());
    tap(anyNodeAt({50, 150}));  // An undressed layer shows nothing, and takes the touch unseen.
    EXPECT_FALSE(find<CRPopLayer>());

    // Counted before the layer is added, as dressing it puts the background into the scene beside
    // the layer: hence two more children, not one.
    const size_t childCount = scene->children().size();
    CRPopLayer::Pictures pictures;
    pictures.background = "coloring/ui/coloring_bg.png";
    pictures.titleBar = "DrawResources/ui/draw_xdt.png";
    pictures.close = pictures.closePressed = "Kit/button_close.png";
    scene->addChild(make<CRPopLayer>(), 10)->dress(pictures, scene);
    // The point that closed the undressed layer leaves this one open, since its title bar has a
    // close button.
    tap(pointOn(*find<CRPopLayer>(), {50, 150}));
    EXPECT_EQ(scene->children().size(), childCount + 2);
    // The close button lies 24 units left of the window's top right corner and 28 below it. It is
    // a child that takes the touch, so the target must allow the layer's children.
    tap(anyChildOf(pointOn(*find<CRPopLayer>(), find<CRPopLayer>()->toWorld(windowSize().at({1, 1}) - Vec2(24, 28)))));
    EXPECT_EQ(scene->children().size(), childCount) << "the background leaves too";
}

}  // namespace
