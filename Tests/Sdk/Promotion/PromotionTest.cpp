/*
 * Drives the promotion views and their downloads from end to end. Rules on the loopback server
 * decide which apps and pictures the SDK is given, a test calls the Java side or taps nodes of the
 * game, and the result is read from the scene, the reports, the server's log and the data folder.
 * A run needs startSdk, launchTitle or startGame before anything is shown. Rules are usually set
 * outside a run and hold for the runs that follow, and the server's log keeps growing, so several
 * tests compare differences of counts.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Sprite.h"
#include "Sdk/Config/AppConfig.h"
#include "Sdk/Promotion/AppManager.h"
#include "Sdk/Promotion/Showers.h"
#include "Tests/Sdk/Promotion/JavaSide.h"

namespace sdktest {
namespace {

using driver::tap;

constexpr const char* kScreen = R"("mode":"screen")";
// The default group offers the three apps in this order, and the tests of the rotation and of the
// interstitials count on it.
const std::string kReef = "example.invented.reef";
const std::string kBakery = "example.invented.bakery";
const std::string kRockets = "example.invented.rockets";
constexpr const char* kReefScreen = "/pictures/reef_screen.png";
constexpr const char* kReefIcon = "/pictures/reef_icon.png";

/// The title, with its sticker.
void launchTitle() {
    // The SDK has settled before the game is launched; the second settle lets the title's own
    // requests finish.
    startSdk();
    host::game().launchGame();
    driver::wait(1);
    settle();
}

/// The title without its sticker, and nothing that it has told the Java side.
void startGame() {
    launchTitle();
    app("showMCAdStickee", false, 0);  // The title has asked for it by now.
    driver::step();
    // Thrown away, so that a test can compare the whole list of reports with what it caused
    // itself.
    takeReports();
}

/// Views may wait for an icon, which takes real time.
void await(const std::string& name) {
    // Two loops have to move: tickUntil ticks the SDK in real time, and each check steps the game
    // by a frame. A view that never comes ends in an exception after 60 seconds. The half second
    // at the end is game time, spent before the caller looks or taps.
    tickUntil([&] {
        driver::step();
        return driver::find(name) != nullptr;
    });
    driver::wait(0.5f);
}

/// The files of the pictures in the view that holds the node.
std::vector<std::string> picturesBeside(const std::string& name) {
    std::vector<std::string> files;
    // Looks at the direct children of the node's parent and no deeper. The node must be in the
    // scene, so callers await it first.
    for (const auto& child : driver::find(name)->parent()->children())
        if (const auto* picture = dynamic_cast<const engine::Sprite*>(child.get())) files.push_back(picture->file());
    return files;
}

void lookAndClose(const std::string& name, const std::string& language) {
    // Relies on the naming of the nodes: the view "alert" has the button "alertClose", and its
    // screenshot in English is "alert-en".
    await(name + "Close");
    driver::screenshot(name + "-" + language);
    tap(name + "Close");
    driver::step();
    EXPECT_FALSE(driver::find(name + "Close")) << name;
}

void showInterstitialAndTap(const std::string& button) {
    app("showKelbraInterstitialOnly");
    // Nothing waits between showing and tapping, so the interstitial must be ready beforehand; the
    // callers settle first.
    tap(button);
    settle();
}

std::string nextInterstitial() {
    // Reads the app that is next in line without showing it, so asking does not use up a turn.
    return AppManager::getInstance()->getCurrentAppScreenItem().getPackage();
}

std::string sticker() {
    return StickeeShower::getInstance()->getAppStickeeItem().getPackage();
}

struct Promotion : SdkTest {
    Promotion() {
        // A browser that only notes what it is asked to open.
        std::ofstream(data + "xdg-open") << "#!/bin/sh\nprintf '%s|' \"$@\" > " << data << "opened\n";
        std::filesystem::permissions(data + "xdg-open", std::filesystem::perms::owner_all);
        // The folder stands first, so this script is found before a real xdg-open; the runs
        // inherit the path because they are forked later.
        setenv("PATH", (data + ":" + std::getenv("PATH")).c_str(), 1);
        setGroups(R"("method":0)");
    }

    /// The server's clock is the test's.
    void setGroups(const std::string& members) const {
        // With the default start this gives "group":{"time":1800001000.000000, and then the
        // members. The time is fixed when the rule is made, so a test that changes startTime must
        // call this again.
        server.on("/app/", R"("group":{"time":)" + std::to_string(startTime) + "," + members + "}");
    }

    // One picture serves as interstitial, sticker and icon, so a single app can ask for the same
    // address more than once. The arguments are pasted in unescaped and must hold no quotes or
    // backslashes.
    std::string appJson(const std::string& package, const std::string& picture, const std::string& store = "http://s",
                        const std::string& name = "Name") const {
        return R"({"package":")" + package + R"(","name":")" + name +
               R"(","popup_desc":"","stickee_frame":1,"stickee_speed":0,"store_url":")" + store +
               R"(","screen_url":")" + picture + R"(","stickee_url":")" + picture + R"(","icon_url":")" + picture +
               "\"}";
    }

    std::string opened() const {
        // The browser script is a process of its own and may finish later, so the file is awaited
        // in real time. Since waiting ticks the host, this works only inside a run.
        tickUntil([&] { return !files().getStringFromFile(data + "opened").empty(); });
        return files().getStringFromFile(data + "opened");
    }
};

TEST_F(Promotion, InitComesFirstAndOnlyUntilItSucceeds) {
    // Spent on the first request; the second init is answered normally, which makes the two
    // counted at the end.
    server.on("/app/init", R"("status":500,"times":1)");
    run([&] {
        startSdk();
        EXPECT_THAT(takeReports(), Contains("didReciveError[TNError_NetworkError, Init Request, de|Code: 500]"));
        // The failed init is repeated after 30 seconds: at 29 the server has still seen nothing
        // but that one, and the second more brings the groups.
        advance(29);
        EXPECT_THAT(server.bodies("/app/"), ElementsAre(R"({"device_id":"d1"})"));
        // A click that the Java side reports before any alert came asks for a group, which waits for the first one.
        gameShow("setAlertIsClicked");
        settle();
        EXPECT_EQ(server.count("/app/catch", R"("mode":"popup")"), 1);
        EXPECT_FALSE(gameShow<bool>("hasAlert"));
        advance(1);
        EXPECT_TRUE(gameShow<bool>("hasAlert"));
        EXPECT_THAT(driver::JvmTest::takeJavaCalls(), Contains("didReciveWebRespondTimeTrack[TNRequest_Init, de, 0]"));
    });
    EXPECT_THAT(
        server.bodies("/app/start"),
        Contains(
            R"({"device_id":"d1","device_type":"android","package":"demo.app","country":"de","first_start":true,)"
            R"("platform":"googleplay","mode":"screen","device_width":540,"device_height":960,"dir":"v","s3_conf":false})"));
    run([] {
        startSdk();
        // Exactly 7200 seconds away is not yet a new start: the three requests counted below are
        // those of the launch itself.
        sleepFor(7200);
    });
    EXPECT_EQ(server.count("/app/init"), 2);
    EXPECT_EQ(server.count("/app/start", R"("first_start":false)"), 3);
    run([] {
        startSdk();
        // One second longer asks for the groups afresh: 3 from the run before, 3 from this launch
        // and 3 from the return make 9.
        sleepFor(7201);
    });
    EXPECT_EQ(server.count("/app/start", R"("first_start":false)"), 9);
}

TEST_F(Promotion, AnInterstitialWaitsForItsPicture) {
    setGroups(R"("apps":[)" + appJson("a.b.c", server.url(kReefScreen)) + "]");
    server.on(kReefScreen, R"("hold":true)");
    run([&] {
        // Not startSdk, which settles: with a picture held back the network never falls idle, and
        // the wait would end in an exception.
        JavaBridge::call("Sdk", "start", "demo");
        // Two requests, as the interstitial and the sticker of this app name the same picture.
        tickUntil([&] { return server.count(kReefScreen) == 2; });
        app("willShowInterstitlal");
        EXPECT_FALSE(gameShow<bool>("hasInterstitial"));
        EXPECT_THAT(takeReports(), Contains("didFailedToShowInterstitial[]"));
        server.releaseHeld();
        settle();
        EXPECT_TRUE(gameShow<bool>("hasInterstitial"));
        // The saved name is the package with its dots turned into underscores, then the picture's
        // own file name; the bytes must be those that were served.
        EXPECT_EQ(files().getStringFromFile(data + "a_b_c_reef_screen.png"),
                  files().getStringFromFile(assets + "/Sdk/Apps/reef_screen.png"));
        EXPECT_EQ(gameShow<std::string>("getKelbraAlertDataDescription"), "Here is another game for you to try!");
    });
}

/// A picture that every view is given in place of its own, and why a view may not show it ("" when it may).
struct Fixture {
    const char* name;
    const char* rule;
    const char* refusal;
};

// A rule covers everything under "/pictures/". The refusal texts are compared word for word with
// the log lines and the error reports, and the SDK and its Java side must give the same reason.
constexpr Fixture kFixtures[] = {
    {"a sound PNG", R"("asset":"Sdk/Apps/reef_screen.png")", ""},
    {"a sound JPEG", R"("asset":"Images/uicommon/ui_smt_10.jpg")", ""},
    {"a PNG whose header is sound and whose pixels do not inflate",
     R"("asset":"Sdk/Apps/reef_screen.png","spoiled":true)", "it does not decode"},
    {"a PNG whose rows stop half way", R"("asset":"Sdk/Apps/reef_screen.png","damage":"half the rows")",
     "it does not decode"},
    {"a JPEG cut in half", R"("asset":"Images/uicommon/ui_smt_10.jpg","damage":"cut in half")", "it does not decode"},
    {"a JPEG cut in half that ends with its end marker",
     R"("asset":"Images/uicommon/ui_smt_10.jpg","damage":"cut in half, ended")", "it does not decode"},
    {"an HTML page sent as a PNG", R"("body":"<!DOCTYPE html><html><body>Not found</body></html>")",
     "it is neither a PNG nor a JPEG"},
};

/// Whether a request was for an icon, which the Java side fetches.
bool isIcon(const Request& request) {
    return request.path.find("_icon.") != std::string::npos;
}

std::vector<std::string> savedPictures(const std::string& folder) {
    std::vector<std::string> found;
    // Goes into subfolders as well, since the icons lie in one of their own, and gives names
    // without their folders.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = file.path().extension();
        if (extension == ".png" || extension == ".jpg") found.push_back(file.path().filename());
    }
    return found;
}

/// The line that a refusal of the picture fetched so costs.
std::string refusalLine(const Server& server, const Request& request, const std::string& reason) {
    const std::string url = server.url(request.path);
    return isIcon(request) ? "kelbra: refused the icon from " + url + ": " + reason
                           : "tollan: the picture from " + url + " is refused: " + reason;
}

/// The lines of the SDK and of its Java side.
std::vector<std::string> sdkLines(std::vector<std::string> lines) {
    std::erase_if(
        lines, [](const std::string& line) { return !line.starts_with("tollan: ") && !line.starts_with("kelbra: "); });
    return lines;
}

TEST_F(Promotion, EveryViewShowsOnlyAPictureThatDecodesAndEachRefusalIsOneLineAndAFailedDownload) {
    const std::string banners = R"([{"id":1,"name":"Tumblefin Reef","description":"","weight":1,"bundleId":")" + kReef +
                                R"(","imageURL":")" + server.url("/pictures/reef_poster.png") +
                                R"(","storeURL":"https://store.example/r"}])";
    for (const Fixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.name);
        // Forgets the rules and not the log of requests, hence the count of earlier pictures
        // inside the run.
        server.forgetRules();
        setGroups(R"("method":0)");
        server.on("/pictures/", fixture.rule);
        server.reply(kBannerPath, banners);
        const bool sound = std::string_view(fixture.refusal).empty();
        run([&] {
            const auto earlier = static_cast<std::ptrdiff_t>(server.count("/pictures/"));
            bool stickerShown = false;
            // The empty prefix keeps all lines, because the SDK and the Java side begin theirs
            // differently; sdkLines then drops what belongs to neither.
            const auto lines = sdkLines(logLines("", [&] {
                launchTitle();
                advance(1);  // The rotation looks for a sticker again.
                driver::wait(0.5f);
                stickerShown = driver::find("sticker") != nullptr;
                gameShow("showInterstitial", "");
                JavaBridge::call("CustomBanner", "show");
                app("showCBMoreGames");
                await("more1");
                await("banner");
            }));
            EXPECT_EQ(stickerShown, sound);
            EXPECT_EQ(driver::find("interstitial") != nullptr, sound);
            EXPECT_EQ(driver::find("customBanner") != nullptr, sound);
            EXPECT_THAT(picturesBeside("more1"), Contains(StartsWith(data + "icons/")).Times(sound ? 3 : 0));
            std::vector<std::string> saved = savedPictures(data);
            // The packaged banners' pictures, asked for until the server's list came, are kept too.
            std::erase_if(saved, [](const std::string& name) { return name.ends_with("_banner.png"); });
            EXPECT_THAT(saved, SizeIs(sound ? 10 : 0)) << "six pictures of apps, the banner's, three icons";

            auto requests = server.requests("/pictures/");
            // Cuts off the requests of the fixtures before this one; the log lists the oldest
            // first.
            requests.erase(requests.begin(), requests.begin() + earlier);
            const auto icons = static_cast<int>(std::ranges::count_if(requests, isIcon));
            const auto pictures = static_cast<int>(requests.size()) - icons;
            EXPECT_GE(icons, 3);
            EXPECT_GE(pictures, 7) << "a sticker and an interstitial of each app, and the banner";
            std::vector<std::string> refusals;
            for (const Request& request : requests) refusals.push_back(refusalLine(server, request, fixture.refusal));
            // Each refused request costs one line, no more and no fewer. The order is left open,
            // since icons and the other pictures are fetched by different sides.
            EXPECT_THAT(lines, UnorderedElementsAreArray(sound ? std::vector<std::string>() : refusals));

            const std::vector<std::string> calls = driver::JvmTest::takeJavaCalls();
            // The bool serves as the count: once for a sound picture, not at all for a refused
            // one.
            EXPECT_THAT(calls, Contains(StartsWith("didDisplayStickee")).Times(sound));
            EXPECT_THAT(calls, Contains(StartsWith("didDisplayInterstitial")).Times(sound));
            const std::string refused = std::string("de|Refused: ") + fixture.refusal + "]";
            EXPECT_THAT(
                calls,
                Contains("didReciveWebRespondTimeTrack[TNRequest_ImageDownload, de, 0]").Times(sound ? pictures : 0));
            EXPECT_THAT(calls, Contains("didReciveError[TNError_NetworkError, Image Download, " + refused)
                                   .Times(sound ? 0 : pictures));
            EXPECT_THAT(
                calls,
                Contains("didReciveError[TNError_NetworkError, Icon Download, " + refused).Times(sound ? 0 : icons));
        });
        // A saved picture would spare the next fixture its download, and its refusal could not be
        // seen.
        for (const auto& file : std::filesystem::directory_iterator(data))
            if (file.path().extension() == ".png" || file.path().filename() == "icons")
                std::filesystem::remove_all(file.path());
    }
}

/// The first app's pictures are spoiled.
TEST_F(Promotion, PicturesThatDoNotDecodeKeepNoOtherAppOfTheListWaiting) {
    // The rule matches by prefix, so it spoils the interstitial, the sticker and the icon of this
    // app together.
    server.on("/pictures/reef_", R"("spoiled":true)");
    for (const char* cache : {"1", "3"}) {
        SCOPED_TRACE(cache);
        setGroups(std::string(R"("cache":)") + cache);
        // The server outlives the first round, so this count and the ones below are taken at the
        // start and subtracted.
        const auto asked = [&] {
            return server.count("/pictures/reef_screen") + server.count("/pictures/reef_sticker");
        };
        run([&] {
            const int earlier = asked();
            const auto pictureLists = [&] {
                return server.count("/app/catch", kScreen) + server.count("/app/catch", R"("mode":"stickee")");
            };
            const int earlierLists = pictureLists();
            const int earlierInterstitials = server.count("/app/catch", kScreen);
            launchTitle();
            advance(1);  // The rotation looks for a sticker again.
            await("sticker");
            // The first app is passed over for both kinds of view, so the second takes the first
            // turn.
            EXPECT_EQ(sticker(), kBakery);
            EXPECT_EQ(nextInterstitial(), kBakery);
            showInterstitialAndTap("interstitialClose");
            EXPECT_EQ(nextInterstitial(), kRockets);
            showInterstitialAndTap("interstitialClose");
            EXPECT_THAT(takeReports(), Contains("didDisplayInterstitial[]").Times(2));
            EXPECT_EQ(server.count("/app/catch", kScreen) - earlierInterstitials, 1) << "the other two have been shown";
            advance(30);
            const int lists = pictureLists() - earlierLists;
            // Two requests belong to the first list, and each new list may try the app once more
            // in its own kind. Three new lists would make 2 + 3 = 5; a larger number would mean
            // that a refused picture is asked for again within a list.
            EXPECT_EQ(asked() - earlier, 2 + lists)
                << "its interstitial's and its sticker's, each asked for once in a list";
        });
    }
}

TEST_F(Promotion, PicturesComeOneDisplayAheadAndTheLastDisplayAsksForMore) {
    setGroups(R"("cache":1)");
    run([&] {
        startGame();
        for (const std::string name : {"reef", "bakery", "rockets"}) {
            EXPECT_EQ(server.count("/pictures/" + name + "_screen"), 1);
            // The bool is compared as 0 or 1. In the first pass only the reef's picture has been
            // fetched, closing it brings the bakery's, and closing that one brings the rockets'.
            EXPECT_EQ(server.count("/pictures/rockets_screen"), name == "rockets");
            EXPECT_EQ(server.count("/pictures/bakery_screen"), name != "reef");
            // Checked before each display, so the first request for a new list can only come from
            // the third one.
            EXPECT_EQ(server.count("/app/catch"), 0);
            showInterstitialAndTap("interstitialClose");
            EXPECT_THAT(takeReports(), ElementsAre("shouldDisplayInterstitial[]", "didDisplayInterstitial[]",
                                                   "didCloseInterstitial[]"));
        }
        EXPECT_EQ(server.count("/app/catch", kScreen), 1);
    });
}

TEST_F(Promotion, TheStartInterstitialSparesTheFirstLaunch) {
    const char* finished = "showStartInterstitialFinishedCallback[]";
    run([&] {
        startGame();
        gameShow("showStartInterstitial", "start");
        advance(5);
        EXPECT_THAT(takeReports(), ElementsAre(finished));
    });
    run([&] {
        startGame();
        gameShow("showStartInterstitial", "start");
        // The second call comes while the first is still waiting; the reports below must show a
        // single display and a single end.
        gameShow("showStartInterstitial", "start");
        // The display is due after 1.5 seconds: nothing has happened at 1.25, and the next quarter
        // brings it.
        advance(1.25);
        EXPECT_THAT(takeReports(), IsEmpty());
        advance(0.25);
        tap("interstitialClose");
        // Gives the recorded show time to go up, for the check of the request's body after the
        // run.
        advance(60);
        EXPECT_THAT(takeReports(), ElementsAre("shouldDisplayStartInterstitial[]", "didDisplayStartInterstitial[start]",
                                               "didCloseStartInterstitial[]", finished));
        EXPECT_TRUE(gameShow<bool>("isStartInterstitialShowed"));
    });
    EXPECT_THAT(server.bodies("/app/action"),
                Contains(EndsWith(R"("frame":4,"platform":"googleplay","mode":"screen_full"}],"click":[]})")));
}

TEST_F(Promotion, TheTitlesStickerRotatesAndAClickMovesOnAndOpensTheStore) {
    run([&] {
        startSdk();
        host::game().launchGame();
        await("sticker");
        // A turn lasts 5 seconds: at 4.5 the first app still stands, and at 5 the second has taken
        // over.
        advance(4.5);
        EXPECT_EQ(sticker(), kReef);
        advance(0.5);
        EXPECT_EQ(sticker(), kBakery);
        driver::step();
        tap("sticker");
        // The tap moves the sticker on at once, yet the store that opens below is the bakery's,
        // the app that was tapped.
        EXPECT_EQ(sticker(), kRockets);
        await("storeOpen");
        // The browser is not asked before the player confirms.
        EXPECT_FALSE(files().isFileExist(data + "opened"));
        tap("storeOpen");
        EXPECT_EQ(opened(), "https://store.example/apps/bakery|");
    });
}

TEST_F(Promotion, AStickerThatMovesOnUnderADialogIsReportedOnlyOnceItShows) {
    run([] {
        launchTitle();
        await("sticker");
        tap("ButtonMore");
        await("more1");
        takeReports();
        const std::string hidden = sticker();
        advance(5);  // Under the list, where no child sees it.
        // This reads the app that the SDK holds and not the scene, so the change can be seen while
        // its report must wait.
        EXPECT_NE(sticker(), hidden);
        EXPECT_THAT(takeReports(), Not(Contains(StartsWith("didDisplayStickee"))));
        tap("moreClose");
        settle();
        EXPECT_THAT(takeReports(), Contains(StartsWith("didDisplayStickee")).Times(1)) << "the one that shows now";
        advance(5);
        EXPECT_THAT(takeReports(), Contains(StartsWith("didDisplayStickee")).Times(1)) << "the next, in plain sight";
    });
}

/// The packages of the stickers whose shows reached the server, in order.
std::vector<std::string> recordedStickers(const Server& server) {
    std::vector<std::string> recorded;
    // The pattern cannot cross a closing brace, so a package is paired with the mode of its own
    // record and not with that of the next one.
    static const std::regex kStickerShow(R"re("target_package":"([^"]*)"[^}]*"mode":"stickee")re");
    for (const std::string& body : server.bodies("/app/action"))
        for (std::sregex_iterator show(body.begin(), body.end(), kStickerShow); show != std::sregex_iterator(); ++show)
            recorded.push_back((*show)[1]);
    return recorded;
}

// The server's record differs from the Java side's reports here: a report waits until the sticker
// is in sight, while a show is recorded under the dialog too. The three apps stand at 0, 5 and 10
// seconds.
TEST_F(Promotion, EveryStickerThatTheRotationHandsToTheViewIsShownAndRecordedUnderADialogToo) {
    run([] {
        launchTitle();
        await("sticker");
        tap("ButtonMore");
        await("more1");
        advance(5);
        advance(5);  // The last of the group, still under the list.
        tap("moreClose");
        settle();
        // Hidden before the long wait, so that the 60 seconds add no further turns to the record.
        app("showMCAdStickee", false, 0);
        advance(60);  // The shows go up.
    });
    EXPECT_THAT(recordedStickers(server), ElementsAre(kReef, kBakery, kRockets));
    EXPECT_EQ(server.count("/app/catch", R"("mode":"stickee")"), 1) << "the group is used up";
}

TEST_F(Promotion, AStickerWhosePictureIsRefusedTakesNoTurnAndTheOthersGoRound) {
    server.on("/pictures/reef_sticker", R"("spoiled":true)");
    run([] {
        launchTitle();
        await("sticker");
        std::vector<std::string> shown;
        for (int turn = 0; turn < 12; ++turn) {  // A minute.
            // The first turn is read without waiting, so twelve readings span 11 x 5 = 55 seconds.
            if (turn > 0) advance(5);
            shown.push_back(sticker());
        }
        EXPECT_THAT(shown, Each(AnyOf(kBakery, kRockets)));
        // Compares the list with itself shifted by one. With two apps left, no equal neighbours
        // means that they alternate strictly.
        EXPECT_THAT(std::vector(shown.begin() + 1, shown.end()),
                    Pointwise(Ne(), std::vector(shown.begin(), shown.end() - 1)))
            << "each in turn";
        app("showMCAdStickee", false, 0);
        advance(60);  // The shows go up.
    });
    EXPECT_THAT(recordedStickers(server), AllOf(SizeIs(12), Not(Contains(kReef))));
    // Two shows use up a list, so twelve need six lists; the first comes with the start, which
    // leaves at least five to be asked for.
    EXPECT_GE(server.count("/app/catch", R"("mode":"stickee")"), 5) << "the list is renewed each time both were shown";
}

TEST_F(Promotion, AShowerWithoutItsPlatformFormHoldsTheStickerButShowsNothing) {
    run([&] {
        startSdk();
        host::game().launchGame();
        await("sticker");
        StickeeShower& android = *StickeeShower::getInstance();
        // The working sticker goes first, so a node found below could only come from the plain
        // one.
        android.hide();
        driver::step();
        ASSERT_FALSE(driver::find("sticker"));

        StickeeShower plain;
        plain.setAppStickeeItem(android.getAppStickeeItem());
        plain.setPosition(StickeeShower::Position{3});
        plain.show();
        driver::step();
        EXPECT_FALSE(driver::find("sticker"));
        EXPECT_EQ(plain.getAppStickeeItem().getPackage(), sticker());
        EXPECT_EQ(plain.getPosition(), StickeeShower::Position{3});

        // The plain one's changes must not have touched the shared sticker, which comes back as
        // before.
        android.show();
        await("sticker");
    });
}

TEST_F(Promotion, OnlyStoreAndWebLinksAreFollowed) {
    // The first app has a file address for its pictures and its store, the second no picture and a
    // market link with characters that a shell would act on.
    setGroups(R"("apps":[)" + appJson("a", "file:///etc/passwd", "file:///etc/passwd") + "," +
              appJson("b", "", "market://x?id=$(b);c") + "]");
    run([&] {
        startGame();
        // The alerts follow the order of the group: the first belongs to the app whose link is not
        // followed, the second to the one whose link is.
        for (const bool allowed : {false, true}) {
            JavaBridge::call("AlertViews", "showAlert", "");
            await("alert");
            tap("alert");
            driver::step();
            EXPECT_EQ(driver::find("storeOpen") != nullptr, allowed);
        }
        tap("storeOpen");
        // The link arrives as one argument with its "$(b);c" unchanged, so no shell has read it.
        EXPECT_EQ(opened(), "market://x?id=$(b);c|");
        // No folder was made, because neither app had an icon that could be fetched.
        EXPECT_FALSE(std::filesystem::exists(data + "icons"));
    });
}

TEST_F(Promotion, AClickedAppIsWithheldAcrossARestart) {
    setGroups(R"("method":5)");
    run([] {
        startGame();
        showInterstitialAndTap("interstitial");
    });
    startTime += 100;
    // The same members again, but the group's time now follows the new start.
    setGroups(R"("method":5)");
    run([] {
        startGame();
        EXPECT_EQ(nextInterstitial(), kBakery);
        // The click was 100 seconds before this run's start, so this makes 300, at which the app
        // is still withheld; one second more lets it return.
        advance(200);
        EXPECT_EQ(gameShow<std::string>("getKelbraAlertDataPackage"), kBakery);
        advance(1);
        EXPECT_EQ(gameShow<std::string>("getKelbraAlertDataPackage"), kReef);
    });
    setGroups(R"("method":5,"apps":[)" + appJson(kReef, server.url(kReefScreen)) + "]");
    run([] {
        startSdk();
        EXPECT_EQ(nextInterstitial(), kReef) << "a group is never withheld whole";
    });
}

TEST_F(Promotion, AnIconThatNoViewCouldShowGivesWayToThePlainOne) {
    const std::pair<const char*, const char*> lies[] = {
        {R"("padded":3145728)", "it is over 2097152 bytes"},
        {R"("announcing":[100000,100000,"png"])", "it announces 100000 x 100000 pixels, over the 1024 a side"},
        {R"("body":"")", "it is empty"},  // Unlike a picture of the SDK's, which is a download that failed.
    };
    for (const auto& [lie, reason] : lies) {
        SCOPED_TRACE(lie);
        server.on(kReefIcon, lie);
        run([&, reason = reason] {
            startGame();
            // Later rounds ask for the same icon again, so the requests of the earlier ones are
            // subtracted.
            const int before = server.count(kReefIcon);
            const auto lines = logLines("kelbra: ", [] {
                app("showCBMoreGames");
                await("more1");
                await("banner");
            });
            const std::string refusal = "kelbra: refused the icon from " + server.url(kReefIcon) + ": " + reason;
            EXPECT_THAT(lines, AllOf(Not(IsEmpty()), Each(StartsWith(refusal))));
            EXPECT_EQ(static_cast<int>(lines.size()), server.count(kReefIcon) - before)
                << "a line for each refused icon";
            const auto pictures = picturesBeside("more1");
            EXPECT_THAT(pictures, Contains("Sdk/app.png"));
            EXPECT_THAT(pictures, Contains(StartsWith(data + "icons/")).Times(2));
            // The icons of the other two apps and nothing of the refused one. The folder is kept
            // between the rounds, and the number must not grow.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data + "icons"), {}), 2);
        });
    }
}

// A write that fails used to leave its draft in the folder for good.
TEST_F(Promotion, AnIconThatCannotBeKeptGivesWayToThePlainOneWithOneLineAndNoDraft) {
    run([&] {
        startGame();
        std::vector<std::string> lines;
        onFullDisk([&] {
            lines = logLines("kelbra: ", [] {
                app("showCBMoreGames");
                await("more1");
                await("banner");
            });
        });
        // Other files may fail to be written as well, the settings among them; only the lines
        // about icons matter here.
        std::erase_if(lines, [](const std::string& line) { return line.find("/icons/") == std::string::npos; });
        EXPECT_THAT(lines, AllOf(SizeIs(3), Each(StartsWith("kelbra: cannot write " + data + "icons/"))));
        // A set drops repeats, so equal sizes mean that no icon was complained of twice.
        EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), lines.size()) << "one line for each icon";
        EXPECT_THAT(picturesBeside("more1"), AllOf(Contains("Sdk/app.png"), Not(Contains(StartsWith(data)))));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data + "icons"), {}), 0);
    });
}

TEST_F(Promotion, AFileOrALinkInTheIconsFoldersPlaceIsSetAsideWithOneLine) {
    const std::string folder = data + "icons", outside = data + "another program's folder";
    std::filesystem::create_directory(outside);
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"it is no folder", [&] { std::ofstream(folder) << "another program's file"; }},
        {"it is a symbolic link", [&] { std::filesystem::create_directory_symlink(outside, folder); }},
    };
    for (const auto& [fault, place] : kinds) {
        SCOPED_TRACE(fault);
        // The thing set aside in the round before lies under the ".damaged" name and must go too.
        // For a link, remove_all takes the link and leaves its target.
        for (const std::string& gone : {folder, folder + ".damaged"}) std::filesystem::remove_all(gone);
        place();
        run([&, fault = fault] {
            startGame();
            const auto lines = logLines("kelbra: ", [] {
                app("showCBMoreGames");
                await("more1");
            });
            EXPECT_THAT(lines, ElementsAre("kelbra: " + folder + " is set aside: " + fault));
            EXPECT_THAT(picturesBeside("more1"), Contains(StartsWith(folder + "/")).Times(3));
        });
        // symlink_status does not follow a link, so a link to a folder would fail here.
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(folder)));
        EXPECT_TRUE(std::filesystem::is_empty(outside)) << "nothing written through the link";
    }
}

// The Java side used to say so at every write, a line a second while the SDK counted its shows.
TEST_F(Promotion, SettingsThatCannotBeWrittenCostOneLineAndOneMoreWhenTheyCanBeAgain) {
    // 4096 characters are more than the 2048 bytes that onFullDisk lets a file grow to, so each
    // write inside it fails.
    const std::string file = data + "sdk.properties", longer = std::string(4096, 'n');
    run([&] {
        const auto lines = logLines("kelbra: ", [&] {
            onFullDisk([&] {
                // The digit at the end makes each value new, so none of the five writes can be
                // skipped as unchanged.
                for (int day = 0; day < 5; ++day) settings().setStringForKey("note", longer + std::to_string(day));
            });
            // Outside the full disk and still inside logLines, which must catch the line about the
            // recovery.
            settings().setStringForKey("note", longer);
        });
        EXPECT_THAT(lines, ElementsAre(StartsWith("kelbra: cannot write " + file + ": "),
                                       "kelbra: warning: " + file + " can be written again"));
        EXPECT_EQ(settings().getStringForKey("note"), longer);
    });
    // Read after the child has ended, so the value is known to be on the disk and not just in
    // memory.
    EXPECT_THAT(files().getStringFromFile(file), HasSubstr("note=" + longer));
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

TEST_F(Promotion, MoreGamesListsTheLeastClickedFirst) {
    run([&] {
        startGame();
        // Both rows are the reef's: it is first at the start, and one click sends it behind the
        // two unclicked apps, to the third row. That gives the count of 2.
        for (const char* row : {"more1", "more3"}) {
            app("showCBMoreGames");
            await(row);
            tap(row);
            // The click counts although the player then declines the store.
            tap("storeCancel");
            settle();
        }
        EXPECT_EQ(settings().getIntegerForKey("AppMethodTimes_" + kReef, 0), 2);
        const auto is = [](const std::string& package) { return Property(&AppMoreItem::getPackage, package); };
        app("showCBMoreGames");
        await("more1");
        EXPECT_THAT(MoreShower::getInstance()->getAppMoreItems(), ElementsAre(is(kBakery), is(kRockets), is(kReef)));
        advance(60);
    });
    EXPECT_EQ(server.count("/app/more"), 1 + 3);
    EXPECT_EQ(server.count("/app/action", R"("mode":"more"}]})"), 1) << "the clicks end the upload";
}

/// A row of the more-games list, pressed on its play button, clear of the letters of its name.
driver::Target playButtonOf(const std::string& row) {
    // A fraction of the row's size: 88 percent of the way across and half way up. It is turned
    // into a point of the row and then of the scene.
    constexpr engine::Vec2 kPlayButton{0.88f, 0.5f};
    const engine::Node& button = driver::node(row);
    return driver::pointOn(row, button.toWorld(button.contentSize().at(kPlayButton)));
}

TEST_F(Promotion, ALongListOfMoreGamesHasPages) {
    std::string apps = appJson("first", "");
    // Adds p0 to p3 behind "first", five apps in all, so the fifth row is p3's and lies on the
    // second page.
    for (int more = 0; more < 4; ++more) apps += "," + appJson("p" + std::to_string(more), "");
    setGroups(R"("apps":[)" + apps + "]");
    run([] {
        startGame();
        app("showMoreApp");
        await("moreNext");
        driver::screenshot("more-pages");
        tap("moreNext");
        tap(playButtonOf("more5"));
        EXPECT_EQ(settings().getIntegerForKey("AppMethodTimes_p3", 0), 1);
    });
}

// The most that a name may take up on its row, measured after the label's own scale.
constexpr float kNameHeight = 60;

/// The text that lies on a row of the more-games list.
const engine::Label* labelOnRow(const std::string& row) {
    const engine::Node& button = driver::node(row);
    for (const auto& child : button.parent()->children()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        // A label belongs to a row when their heights differ by less than 2; a row without one
        // gives null.
        if (label && std::abs(label->position().y - button.position().y) < 2) return label;
    }
    return nullptr;
}

/// 200 characters.
std::string longName() {
    std::string name;
    while (name.size() < 200) name += "Tumblefin Reef and the Very Long Journey ";
    // The phrase has 41 characters, so five of them make 205 and the last 5 are cut off.
    return name.substr(0, 200);
}

TEST_F(Promotion, AServersLongNameIsCutToItsRowAndTheStickerYieldsToTheList) {
    const std::string picture = server.url(kReefIcon);
    setGroups(R"("apps":[)" + appJson(kReef, picture, "http://s", longName()) + "," +
              appJson(kBakery, picture, "http://s", std::string(70'000, 'W')) + "," + appJson(kRockets, picture) + "]");
    run([] {
        launchTitle();
        await("sticker");
        tap("ButtonMore");
        await("more1");
        await("banner");
        driver::screenshot("more-long-name");
        for (const char* row : {"more1", "more2"}) {
            const engine::Label* name = labelOnRow(row);
            ASSERT_TRUE(name) << row;
            EXPECT_THAT(name->text(), EndsWith("\u2026")) << row;
            EXPECT_LE(name->contentSize().height * name->scale(), kNameHeight) << row;
            EXPECT_GE(name->fontSize(), 12) << row;
        }
        EXPECT_EQ(labelOnRow("more3")->text(), "Name");

        advance(5);  // The sticker moves on to the next app.
        driver::step();
        const engine::Vec2 stickerPlace = driver::centerOf(driver::node("sticker"));
        EXPECT_FALSE(driver::isOnScreen("sticker"));
        // Presses the spot where the sticker would be; whatever lies there takes the touch, and
        // the sticker must not.
        driver::press(driver::anyNodeAt(stickerPlace));
        EXPECT_FALSE(driver::tookTouch("sticker"));
        driver::release();
        driver::step();
        // The press has not closed the list by going through to something else.
        EXPECT_TRUE(driver::find("more1"));
        EXPECT_THAT(takeReports(), Not(Contains(StartsWith("didClickStickee"))));

        tap("moreClose");
        tap("sticker");
        EXPECT_THAT(takeReports(), Contains(StartsWith("didClickStickee")));
    });
}

TEST_F(Promotion, EachCustomBannerComesOnceBeforeAnyRepeats) {
    run([] {
        startGame();
        srand48(1);
        // The number that the game would draw next from this seed. It is drawn once to learn it,
        // and the seed is set again; after six banners the same number must still be next, so the
        // SDK's choice takes nothing from the game's random sequence.
        const long gamesNextNumber = lrand48();
        srand48(1);
        for (int round = 0; round < 2; ++round) {
            std::vector<std::string> shown;
            for (int banner = 0; banner < 3; ++banner) {
                // Read before the call, as this is the banner that the call will show.
                shown.push_back(AppConfig::getInstance()->getCustomCBData().bundleId);
                JavaBridge::call("CustomBanner", "show");
                tap("customBannerClose");
            }
            // Three banners to a round, each exactly once and in any order; a repeat within a
            // round would push another out.
            EXPECT_THAT(shown, UnorderedElementsAre(kReef, kBakery, kRockets));
        }
        EXPECT_EQ(lrand48(), gamesNextNumber);
    });
}

// The fixture for tests that are repeated in each language; the parameter is the language code.
struct Views : Promotion, WithParamInterface<std::string> {};

TEST_P(Views, EachShowsOverTheGameAndCloses) {
    // With no description from the server, the alert shows its own in the player's language.
    const std::string undescribed = appJson(kReef, server.url(kReefIcon));
    if (GetParam() != "en")
        server.on("/app/start", R"("containing":"popup","group":{"apps":[)" + undescribed + "," + undescribed + "]}");
    run([] {
        const std::string language = GetParam();
        // Set before the game starts, so that the views are built in this language.
        jni::call("com/lumora/kelbra/desktop/Device", "setLanguageCode", language);
        startGame();
        app("showKelbraInterstitialOnly");
        lookAndClose("interstitial", language);
        app("showMCAdStickee", true, 1);
        lookAndClose("sticker", language);
        EXPECT_FALSE(gameShow<bool>("getStickeeIsShowing"));
        JavaBridge::call("AlertViews", "showAlert", "");
        lookAndClose("alert", language);
        JavaBridge::call("CustomBanner", "show");
        lookAndClose("customBanner", language);
        tap("ButtonMore");
        lookAndClose("banner", language);
        tap("moreClose");
        // The whole sequence and its order count. Closing the banner adds no report of its own:
        // didCloseMore follows didDisplayBanner directly.
        EXPECT_THAT(takeReports(),
                    ElementsAre("shouldDisplayInterstitial[]", "didDisplayInterstitial[]", "didCloseInterstitial[]",
                                "didDisplayStickee[]", "didCloseStickee[]", "didDisplayAlert[]", "didCloseAlert[]",
                                "didDisplayMore[]", "didDisplayBanner[]", "didCloseMore[]"));
        JavaBridge::call("TNHelper", "openStoreURL", kReef, "https://store.example/apps/reef");
        await("storeOpen");
        driver::screenshot("store-" + language);
    });
}

// The language code becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, Views, Values("en", "zh", "ja"), [](const auto& test) { return test.param; });

TEST_F(Promotion, TheBannerNeverLiesOverALiveScene) {
    run([] {
        startGame();
        tap("ButtonMore");
        await("banner");
        tap("moreClose");
        app("showBanner", 0.f, true, true, 0, "", "");  // Its icon is at hand by now.
        driver::wait(0.5f);
        EXPECT_FALSE(driver::find("banner"));
    });
}

TEST_F(Promotion, AStickerPlaysItsFramesInALoop) {
    run([] {
        startGame();
        app("showMCAdStickee", true, 1);
        await("sticker");
        // The film is the first child of the node's parent; a change in the order of the view's
        // children would make this look at another node.
        const auto* film = dynamic_cast<engine::Sprite*>(driver::find("sticker")->parent()->children().front().get());
        ASSERT_TRUE(film);
        std::vector<float> lefts;
        for (int frame = 0; frame < 8; ++frame) {
            // The left edge divided by the frame's width is the number of the frame: 0, 1, 2 or 3.
            lefts.push_back(film->textureRect().origin.x / film->textureRect().size.width);
            driver::wait(0.25f);
        }
        // Eight looks a quarter of a second apart cover two rounds of four frames. The order is
        // open, because the first look may fall on any frame.
        EXPECT_THAT(lefts, UnorderedElementsAre(0, 1, 2, 3, 0, 1, 2, 3));
    });
}

TEST_F(Promotion, WithNoAddressNothingIsShownOrQueued) {
    pointAddressesAt("");
    run([&] {
        startGame();
        for (const char* query : {"hasKelbraInterstitialOnly", "isStickeeReady", "isCBHasMoreGames"})
            EXPECT_FALSE(app<bool>(query)) << query;
        // The packaged banners wait for their pictures to be confirmed by a host that is not set, and the packaged
        // configuration keeps their view switched off.
        EXPECT_EQ(AppConfig::getInstance()->getCustomCBData().localImagePath, "");
        EXPECT_FALSE(AppConfig::getInstance()->getIsLocalCBInterstititial());
        // An event that would be queued if there were an address; the check of the two files below
        // depends on it.
        JavaBridge::call("KelbraSta", "onLevelEnd", 1, true);
        EXPECT_THAT(takeErrors(), ElementsAre("TNError_NetworkError Image Download de|Code: 1"));
        EXPECT_FALSE(files().isFileExist(data + "sta.db") || files().isFileExist(data + "trackers.db"));
    });
}

}  // namespace
}  // namespace sdktest
