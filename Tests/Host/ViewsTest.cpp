/*
 * Plays the views that the host shows for the Java side: the exit question, the reward video, the
 * sharing notices and the privacy notice. The fixture launches the game and empties the record of
 * Java calls, so that a test starts with a clear one. The tests then open a view, find its buttons
 * by name, and check what it shows or leaves behind, such as calls, diamonds or files in the home
 * folder.
 */
#include "AppShell/AppShell.h"
#include "AppShell/Desktop/HostView.h"
#include "AppShell/Scenes/SceneRegistry.h"
#include "Common/Layers/DisplayUILayer.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Progress/GameDiamondService.h"
#include "Progress/GameRewardService.h"
#include "Tests/Host/JvmTest.h"

using namespace engine;
using namespace driver;
using namespace testing;

namespace {

class Views : public JvmTest {
    void SetUp() override {
        launchGame();
        wait(3);  // The start's own calls to the Java side, some of them put off, are over before a test's.
        takeJavaCalls();
    }
};

void askForDiamonds() {
    using Service = GameRewardService;
    Service::getInstance()->requestReward(Service::RewardType::Diamonds, Service::ChannelType::RewardedVideo, "Test");
}

int diamonds() {
    return GameDiamondService::getInstance()->getDiamondCount();
}

std::string shownText() {
    std::string text;
    for (Label* label : findAll<Label>()) {
        // Labels are joined by newlines, so a phrase or path that a test looks for has to stand
        // within one label.
        if (label->isInside(find<HostView>())) text += label->text() + '\n';
    }
    return text;
}

void waitUntilTheViewHasGone() {
    waitUntil([] { return !find<HostView>(); }, "the host's view to go");
}

void lookAndDismiss(const std::string& name) {
    waitUntilSettled("noticeOK");
    screenshot(name);
    tap("noticeOK");
    // Waiting here keeps a following waitFor<HostView> from finding the view that is just being
    // dismissed.
    waitUntilTheViewHasGone();
}

TEST_F(Views, EscapeAsksOnceAndOnlyLeavingQuits) {
    pressBack();
    EXPECT_THAT(takeJavaCalls(), ElementsAre("showExitConfirmDlg[]"));
    // The second press comes while the question is open and must not stack another view on it.
    pressBack();
    waitUntilSettled("exitStay");
    EXPECT_EQ(findAll<HostView>().size(), 1u);
    screenshot("host-exit");
    press(pointOn(find<HostView>(), {160, 20}));
    release();
    tap("exitStay");
    waitUntilTheViewHasGone();
    EXPECT_FALSE(director().isQuitting());

    pressBack();
    tap("exitLeave");
    waitUntil([] { return director().isQuitting(); }, "the game to quit");
}

TEST_F(Views, AVideoAskedForTwiceRunsThreeSecondsAndPaysOnce) {
    askForDiamonds();
    askForDiamonds();
    wait(1.7f);  // Into the video's three seconds.
    screenshot("host-video");
    // The 1.7 seconds already waited and these 1.3 make up the video's 3.
    EXPECT_NEAR(waitUntil([] { return !find<HostView>(); }), 1.3f, 0.1f);
    wait(4);  // Longer than a second video, which must not come.
    EXPECT_EQ(diamonds(), 50);
}

TEST_F(Views, ASkippedVideoPaysTheSmallRewardAlone) {
    askForDiamonds();
    tap("videoSkip");
    wait(4);  // Longer than the video would have run.
    EXPECT_EQ(diamonds(), 25);
}

TEST_F(Views, TheShareButtonPutsTheScenesPictureInThePicturesFolder) {
    director().pushScene(SceneRegistry::create("NurseDressupScene"));
    waitFor<DisplayUILayer>().showDisplayLayer();
    tap("Button_post");
    waitFor<HostView>();
    EXPECT_THAT(takeJavaCalls(), Contains("shareImage[" + dataFolder() + "temp.jpg]"));
    lookAndDismiss("host-shared");

    const std::optional<Image> picture = Image::load(homeFolder() + "Pictures/Kelbra Town 1.jpg");
    // Fatal, because the lines below dereference the picture.
    ASSERT_TRUE(picture);
    EXPECT_NEAR(static_cast<float>(picture->height()) / picture->width(), windowSize().height / windowSize().width,
                0.01f);
    // The sum of the three channels decides: 90, 100 and 100 make 290 and count as dark, 100 three
    // times does not.
    const auto isDark = [](Color pixel) { return pixel.r + pixel.g + pixel.b < 300; };
    const auto dark = std::ranges::count_if(picture->pixels(), isDark);
    // The lower bound rules out an empty bright picture and the upper one a black picture; of 640
    // by 960 pixels, fewer than 153600 may be dark.
    EXPECT_THAT(dark, AllOf(Gt(100), Lt(std::ssize(picture->pixels()) / 4))) << "her hair, in a bright room";
    picture->save(screenshotFolder() + "shared-picture.png");
}

TEST_F(Views, SharedPicturesAreCopiedBesideEarlierOnes) {
    for (const char* bytes : {"first", "second"}) {
        // The second round overwrites the same source file, so the first copy has to be a file of
        // its own to keep its bytes.
        files::write(dataFolder() + "temp.jpg", bytes);
        QNSharers::shareImage(dataFolder() + "temp.jpg");
        step();
    }
    EXPECT_EQ(files::read(homeFolder() + "Pictures/Kelbra Town 1.jpg"), "first");
    EXPECT_EQ(files::read(homeFolder() + "Pictures/Kelbra Town 2.jpg"), "second");
    EXPECT_THAT(shownText(), HasSubstr("~/Pictures/Kelbra Town 2.jpg"));
    lookAndDismiss("host-saved");

    // Written after two pictures were saved, so the folder has to be looked up anew; numbering
    // starts at 1 again there.
    files::write(homeFolder() + ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    QNSharers::saveToAlbumWithFile(dataFolder() + "temp.jpg");
    EXPECT_TRUE(files::exists(homeFolder() + "Bilder/Kelbra Town 1.jpg"));

    QNSharers::saveToAlbumWithFile(dataFolder() + "missing.png");
    waitFor<HostView>();
    EXPECT_THAT(shownText(), HasSubstr("could not be saved"));
    lookAndDismiss("host-message");
}

TEST_F(Views, ThePrivacyNoticeNamesTheDataFolderInEachLanguage) {
    for (const std::string language : {"en", "zh", "ja"}) {
        jni::call("com/lumora/kelbra/desktop/Device", "setLanguageCode", language);
        QNSpread::showPrivacyPolicy();
        waitFor<HostView>();
        EXPECT_THAT(shownText(), HasSubstr(dataFolder()));
        lookAndDismiss("host-privacy-" + language);
    }
}

}  // namespace
