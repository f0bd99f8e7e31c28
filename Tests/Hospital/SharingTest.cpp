/*
 * Plays three rooms up to the display with the share button, and checks the picture that is handed
 * to the host through Java. The rooms differ only in how their end is reached; one helper in the
 * fixture does the sharing and the checks.
 */
#include "Hospital/Dressing/NurseDressupScene.h"
#include "Hospital/FootTest/FootTestScene.h"
#include "Hospital/Pharmacy/DrugStoreScene.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Driver/Guide.h"
#include "Tests/Hospital/ClinicPlay.h"

using namespace driver;
using namespace engine;

namespace {

class Sharing : public GameTest {
protected:
    /// Taps share, and shows the picture that the host was handed.
    static void expectAPictureOfTheRoom(const std::string& room) {
        waitUntilStill("Button_post");
        tap("Button_post");
        waitUntil([] { return java().count("shareImage") > 0; }, "the picture to be shared");
        ASSERT_EQ(java().count("shareImage"), 1);
        // The call's first argument is the picture's path, so loading a sprite from it shows that
        // the file is there and can be read.
        const auto picture = Sprite::create(std::get<std::string>(java().calls("shareImage")[0].arguments[0]));
        ASSERT_TRUE(picture);
        EXPECT_NEAR(picture->contentSize().height, windowSize().height, 1);
        // Put on the running scene, so that the screenshot shows the shared picture itself.
        director().runningScene()->addChild(picture)->setPosition(windowSize().center());
        screenshot("shared-" + room);
    }
};

TEST_F(Sharing, TheNurse) {
    launchGameAt(NurseDressupScene::scene);
    // Three guided gestures finish her: the comb, a dress and a cap.
    for (int item = 0; item < 3; ++item) followGuide();
    expectAPictureOfTheRoom("dressing");
}

TEST_F(Sharing, TheNewSock) {
    launchGameAt(FootTestScene::scene);
    play::tickleUntilSocks();
    drag("sock1", "sockRect");
    expectAPictureOfTheRoom("foot-test");
}

TEST_F(Sharing, ThePharmacy) {
    launchGameAt(DrugStoreScene::scene);
    play::serveCustomers();
    expectAPictureOfTheRoom("pharmacy");
}

}  // namespace
