/*
 * Checks which source answers for a setting (a default, a packaged file or a copy saved by a
 * download) and how a download is stored, confirmed or retried. Most tests script the server's
 * reply, fetch with download(), then read values through config() and the sent ETag through
 * validator(). Where a test calls run() more than once, the files in the data folder link one run
 * to the next. Request counts add up over a whole test, so the order of its steps matters.
 */
#include <filesystem>

#include "Sdk/Config/AppConfig.h"
#include "Sdk/Network/TimeManager.h"
#include "Sdk/Network/WebManager.h"
#include "Sdk/Promotion/LocalCBManager.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

// The 7 differs from the default of 2, so reading 7 back proves that this text was used. It names
// no other setting, which lets a test see what happens to the missing ones.
constexpr const char* kBody = R"({ "hbanner_duration": 7 })";

AppConfig& config() {
    return *AppConfig::getInstance();
}

// Returns only after settle(), so callers can check the outcome of the fetch straight away.
void download() {
    TimeManager::getInstance()->start();
    config().cacheAppConfig();
    settle();
}

struct Config : SdkTest {
    /// The validator of the latest request for that path, or "none".
    std::string validator(const std::string& path = kConfigPath) const {
        // The path must have been asked at least once, or there is no last request to index.
        const std::string headers = server.requests(path).at(server.count(path) - 1).headers;
        const size_t start = headers.find("If-None-Match: ");
        // Gives the whole header line without its line break, such as If-None-Match: "a", so
        // expectations must include the header's name.
        return start == headers.npos ? "none" : headers.substr(start, headers.find('\n', start) - start);
    }
};

TEST_F(Config, WithNoFilesTheDefaultsAnswer) {
    // Looks for the package in the data folder, where this test has saved nothing, so neither a
    // packaged nor a saved file can answer.
    assets = data;
    run([] {
        EXPECT_EQ(config().getHBannerShowTime(), 2.f);
        EXPECT_EQ(config().getCBVideoRate(), 0.5f);
        EXPECT_EQ(config().getCBInterstitialRate(), 0.5f);
        EXPECT_EQ(config().getCBInterstitialLocation(), "None");
        EXPECT_EQ(config().getStaCountries(), "US,CA,AU,GB,DE,FR");
        EXPECT_FALSE(config().getIsRewardVideo() || config().getCustomCBData().isAvailable());
    });
}

TEST_F(Config, ThePackagedFilesAreWhole) {
    run([] {
        EXPECT_TRUE(config().getIsRatingPage() && config().getIsRewardVideo());
        // Here and in the next check the fallback is the opposite of the expected value, so only a
        // setting really found in the file can pass.
        EXPECT_TRUE(config().getGameFunctionSettingBool("minigameButton", false));
        EXPECT_FALSE(config().getGameFunctionSettingBool("isShow_DramaHome_EveryTime", true));
        RespondItemLocalCB list;
        EXPECT_TRUE(list.deserialize(files().getStringFromFile("Configs/JSON/ccbconfig.json")));
        EXPECT_THAT(list.getLocalCBItems(), SizeIs(3));
        for (const LocalCBItem& item : list.getLocalCBItems())
            EXPECT_THAT(getItemImagePath(item), StartsWith("assets/Configs/Images/"));
        EXPECT_THAT(takeErrors(), IsEmpty());
    });
}

TEST_F(Config, ThePackagedBannersPicturesAreAskedOnceOfTheBannersHostAndOfNoneWhileItIsNotSet) {
    run([] {
        EXPECT_EQ(config().getCustomCBData().localImagePath, "") << "until the server has answered";
        settle();
        EXPECT_THAT(config().getCustomCBData().localImagePath, StartsWith("assets/Configs/Images/"));
    });
    for (const char* picture : {"reef", "bakery", "rockets"})
        EXPECT_EQ(server.count(std::string("/pictures/") + picture + "_banner.png"), 1) << picture;
    pointAddressesAt("");
    // Taken before the second run, which must add no request of any kind to it.
    const int asked = server.count("/");
    run([] {
        settle();
        EXPECT_EQ(config().getCustomCBData().localImagePath, "");
        EXPECT_THAT(takeErrors(), ElementsAre("TNError_NetworkError Image Download de|Code: 1"))
            << "an address that is a bare path goes nowhere";
    });
    EXPECT_EQ(server.count("/"), asked);
}

TEST_F(Config, ADownloadIsKeptAndThenOnlyConfirmed) {
    server.reply(kConfigPath, kBody, R"("headers":["ETag: \"6790f0a1-1a\""])");  // A strong one, as nginx makes them.
    run([&] {
        download();
        EXPECT_EQ(validator(), "none");
        EXPECT_EQ(files().getStringFromFile(data + "appconfig.json"), kBody);
        EXPECT_FALSE(config().getIsRatingPage()) << "what the text lacks takes the default, not the packaged value";
    });
    // With no server to reach, the 7 can come only from the file that the first run saved.
    pointAddressesAt(kClosedHost);
    run([] {
        download();
        EXPECT_EQ(config().getHBannerShowTime(), 7);
    });
    pointAddressesAtServer();
    const int pictures = server.count("/pictures/reef_banner.png");
    run([&] {
        download();
        EXPECT_EQ(validator(), R"(If-None-Match: "6790f0a1-1a")");
        EXPECT_EQ(config().getHBannerShowTime(), 7);
        // The banner list is asked for in the first and third runs; the second reached no server.
        EXPECT_EQ(server.count(std::string(kBannerPath) + "1.0.0.json"), 2);
        EXPECT_EQ(server.count("/pictures/reef_banner.png") - pictures, 1)
            << "the saved list's, though the package holds it";

        MockFunction<void(bool, bool, std::string)> heard;
        // A confirmed request reports success and use of the cache, with an empty body, and calls
        // back exactly once.
        EXPECT_CALL(heard, Call(true, true, ""));
        WebManager::getInstance()->sendAppConfigRequest(
            [&](auto& reply, auto& body) { heard.Call(reply.getSuccess(), reply.getUseCache(), body); });
        // The callback holds heard by reference, so the answer must arrive before this scope ends.
        settle();
    });
}

TEST_F(Config, AnETagIsSentAsItWasStoredWhateverTheFileHolds) {
    // Downloads twice under the same reply and returns the validator of the second request, which
    // shows what the first one stored. The between step can spoil the saved file before the second
    // request goes out.
    const auto fetchTwice = [&](const std::string& body, const std::string& headers,
                                const std::function<void()>& between) {
        server.reply(kConfigPath, body, "\"headers\":" + headers);
        download();
        between();
        download();
        return validator();
    };
    run([&] {
        // The tag is stored even though the body does not parse.
        EXPECT_EQ(fetchTwice("junk", R"(["ETag: \"a\""])", [] {}), R"(If-None-Match: "a")");
        EXPECT_EQ(fetchTwice(kBody, R"(["ETag: \"b", "Evil: \"1\""])", [] {}), R"(If-None-Match: "a")")
            << "only a whole ETag is stored";
        // A header name in lower case is not taken up, so the tag from the first case is still the
        // one sent.
        EXPECT_EQ(fetchTwice(kBody, R"(["etag: \"c\""])", [] {}), R"(If-None-Match: "a")");
        // Neither removing the saved file nor, in the next case, breaking it makes the queue of
        // requests forget the tag.
        EXPECT_EQ(fetchTwice(kBody, R"(["ETag: \"d\""])", [&] { std::filesystem::remove(data + "appconfig.json"); }),
                  R"(If-None-Match: "d")");
        EXPECT_EQ(
            fetchTwice(kBody, R"(["ETag: \"e\""])", [&] { files().writeStringToFile("{", data + "appconfig.json"); }),
            R"(If-None-Match: "e")");

        // The second list replaces the first in the saved file, yet the third fetch must still
        // send a validator: tags are kept for each address, not for the file.
        for (const char* list : {"one", "two", "one"}) {
            LocalCBManager::getInstance()->startLocalCB(list);
            settle();
        }
        EXPECT_THAT(validator(std::string(kBannerPath) + "one"), StartsWith("If-None-Match: \""))
            << "though the file holds the other list by now";
    });
}

TEST_F(Config, ASavedFileThatDoesNotParseGivesItsReportAndTheDefaults) {
    // Both texts break off in the middle, as a write that was cut short would leave them.
    files().writeStringToFile("{\"show_rating_page\": tr", data + "appconfig.json");
    files().writeStringToFile("[{\"id\": 1", data + "ccbconfig.json");
    run([&] {
        EXPECT_FALSE(config().getIsRatingPage()) << "the packaged copy is not tried";
        EXPECT_EQ(config().getCustomCBData().bundleId, "");
        EXPECT_THAT(takeErrors(), ElementsAre(EndsWith("AppConfigItem Deserialize Error: json result is null."),
                                              EndsWith("RespondItemLocalCB Deserialize Error: json result is null.")));
    });
    // Reading must leave a broken file as it is: not rewritten, and not moved aside under a
    // .damaged name.
    EXPECT_EQ(files().getStringFromFile(data + "appconfig.json"), "{\"show_rating_page\": tr");
    EXPECT_EQ(files().getStringFromFile(data + "ccbconfig.json"), "[{\"id\": 1");
    EXPECT_FALSE(files().isFileExist(data + "appconfig.json.damaged") ||
                 files().isFileExist(data + "ccbconfig.json.damaged"));
}

TEST_F(Config, ABodyThatIsNoObjectIsAFailedRequestAndTheSavedCopyStands) {
    server.reply(kConfigPath, kBody);
    run([&] {
        download();
        for (const std::string body : {"42", R"("a text")", "[1, 2]"}) {
            SCOPED_TRACE(body);
            // The three bodies are 2, 8 and 6 characters long, so their tags differ and no first
            // request can be confirmed by an earlier body's tag.
            const std::string etag = std::to_string(body.size());  // Each its own.
            server.reply(kConfigPath, body, R"("headers":["ETag: \")" + etag + R"(\""])");
            download();
            EXPECT_EQ(server.requests(kConfigPath).back().status, 200);
            EXPECT_EQ(files().getStringFromFile(data + "appconfig.json"), kBody);
            EXPECT_EQ(config().getHBannerShowTime(), 7);
            // The refused body counts as a failure, so a retry follows after 30 seconds. It
            // carries the refused body's tag and gets a 304, while the saved 7 stays in force.
            advance(30);
            EXPECT_EQ(validator(), "If-None-Match: \"" + etag + "\"");
            EXPECT_EQ(server.requests(kConfigPath).back().status, 304) << "the retry is confirmed";
            EXPECT_EQ(config().getHBannerShowTime(), 7);
        }
    });
}

TEST_F(Config, ABodyThatIsNotJsonIsConfirmedByTheRetryAndTheCopyHeldStands) {
    server.reply(kConfigPath, kBody, R"("headers":["ETag: \"good\""])");
    run([&] {
        download();
        // Drops whatever the first download reported, so the check below sees only what the junk
        // body causes.
        takeErrors();
        server.reply(kConfigPath, "junk", R"("headers":["ETag: \"junk\""])");
        download();
        EXPECT_THAT(takeErrors(), Contains(EndsWith("json result is null.")));
        const int lists = server.count(kBannerPath);
        advance(30);
        EXPECT_EQ(validator(), R"(If-None-Match: "junk")");
        EXPECT_EQ(server.requests(kConfigPath).back().status, 304);
        EXPECT_EQ(server.count(kBannerPath), lists + 1) << "the confirmation is a success, which starts the banners";
        EXPECT_EQ(config().getHBannerShowTime(), 7);
        EXPECT_EQ(files().getStringFromFile(data + "appconfig.json"), kBody);
        advance(30);
        // The three are the good download, the junk one and the retry that was confirmed.
        EXPECT_EQ(server.count(kConfigPath), 3) << "nothing more is tried after a success";
    });
}

TEST_F(Config, AFailureIsTriedThreeTimesAndAgainAfterALongSleep) {
    server.on(kConfigPath, R"("status":500)");
    run([&] {
        download();
        // Each pair is the seconds to advance and the total expected then. The second try comes at
        // 30 seconds and not at 29, the third at 60, and 300 more add none.
        for (const auto& [seconds, total] : {std::pair{29, 1}, {1, 2}, {29, 2}, {1, 3}, {300, 3}}) {
            advance(seconds);
            EXPECT_EQ(server.count(kConfigPath), total);
        }
        // The limit lies between the two sleeps: 90 brings no new request, 91 brings the fourth.
        sleepFor(90);
        EXPECT_EQ(server.count(kConfigPath), 3);
        sleepFor(91);
        EXPECT_EQ(server.count(kConfigPath), 4);
    });
}

}  // namespace
}  // namespace sdktest
