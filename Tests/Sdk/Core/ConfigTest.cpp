#include <filesystem>

#include "Sdk/Config/AppConfig.h"
#include "Sdk/Network/TimeManager.h"
#include "Sdk/Network/WebManager.h"
#include "Sdk/Promotion/LocalCBManager.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

constexpr const char* kBody = R"({ "hbanner_duration": 7 })";

AppConfig& config() {
    return *AppConfig::getInstance();
}

void download() {
    TimeManager::getInstance()->start();
    config().cacheAppConfig();
    settle();
}

struct Config : SdkTest {
    /// The validator of the latest request for that path, or "none".
    std::string validator(const std::string& path = kConfigPath) const {
        const std::string headers = server.requests(path).at(server.count(path) - 1).headers;
        const size_t start = headers.find("If-None-Match: ");
        return start == headers.npos ? "none" : headers.substr(start, headers.find('\n', start) - start);
    }
};

TEST_F(Config, WithNoFilesTheDefaultsAnswer) {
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

TEST_F(Config, ThePackagedBannersShowAtOnceAndSendForNothing) {
    run([] {
        EXPECT_THAT(config().getCustomCBData().localImagePath, StartsWith("assets/Configs/Images/"));
        settle();
        EXPECT_THAT(takeErrors(), IsEmpty()) << "a request for the packaged pictures would end at the closed proxy";
    });
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Config, ADownloadIsKeptAndThenOnlyConfirmed) {
    server.reply(kConfigPath, kBody, R"("headers":["ETag: \"6790f0a1-1a\""])");  // A strong one, as nginx makes them.
    run([&] {
        download();
        EXPECT_EQ(validator(), "none");
        EXPECT_EQ(files().getStringFromFile(data + "appconfig.json"), kBody);
        EXPECT_FALSE(config().getIsRatingPage()) << "what the text lacks takes the default, not the packaged value";
    });
    pointAddressesAt(kClosedHost);
    run([] {
        download();
        EXPECT_EQ(config().getHBannerShowTime(), 7);
    });
    pointAddressesAtServer();
    run([&] {
        download();
        EXPECT_EQ(validator(), R"(If-None-Match: "6790f0a1-1a")");
        EXPECT_EQ(config().getHBannerShowTime(), 7);
        EXPECT_EQ(server.count(std::string(kBannerPath) + "1.0.0.json"), 2);
        EXPECT_EQ(server.count("/pictures/reef_banner.png"), 2) << "the saved list's, though the package holds it";

        MockFunction<void(bool, bool, std::string)> heard;
        EXPECT_CALL(heard, Call(true, true, ""));
        WebManager::getInstance()->sendAppConfigRequest(
            [&](auto& reply, auto& body) { heard.Call(reply.getSuccess(), reply.getUseCache(), body); });
        settle();
    });
}

TEST_F(Config, AnETagCountsOnlyForAUsableCopyOfItsOwnBody) {
    const auto fetchTwice = [&](const std::string& body, const std::string& headers,
                                const std::function<void()>& between) {
        server.reply(kConfigPath, body, "\"headers\":" + headers);
        download();
        between();
        download();
        return validator();
    };
    run([&] {
        EXPECT_EQ(fetchTwice("junk", R"(["ETag: \"a\""])", [] {}), "none");
        EXPECT_EQ(fetchTwice(kBody, R"(["ETag: \"b", "Evil: \"1\""])", [] {}), "none");
        EXPECT_EQ(fetchTwice(kBody, R"(["etag: \"c\""])", [] {}), "none");
        EXPECT_EQ(fetchTwice(kBody, R"(["ETag: \"d\""])", [&] { std::filesystem::remove(data + "appconfig.json"); }),
                  "none");
        EXPECT_EQ(
            fetchTwice(kBody, R"(["ETag: \"e\""])", [&] { files().writeStringToFile("{", data + "appconfig.json"); }),
            "none");
        EXPECT_EQ(fetchTwice(kBody, R"(["ETag: \"f\""])", [] {}), R"(If-None-Match: "f")");

        for (const char* list : {"one", "two", "one"}) {
            LocalCBManager::getInstance()->startLocalCB(list);
            settle();
        }
        EXPECT_EQ(validator(std::string(kBannerPath) + "one"), "none") << "the file holds the other list by now";
    });
}

TEST_F(Config, ABodyThatIsNotJsonIsConfirmedByTheRetryAndTheCopyHeldStands) {
    server.reply(kConfigPath, kBody, R"("headers":["ETag: \"good\""])");
    run([&] {
        download();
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
        EXPECT_EQ(server.count(kConfigPath), 3) << "nothing more is tried after a success";
    });
}

TEST_F(Config, AFailureIsTriedThreeTimesAndAgainAfterALongSleep) {
    server.on(kConfigPath, R"("status":500)");
    run([&] {
        download();
        for (const auto& [seconds, total] : {std::pair{29, 1}, {1, 2}, {29, 2}, {1, 3}, {300, 3}}) {
            advance(seconds);
            EXPECT_EQ(server.count(kConfigPath), total);
        }
        sleepFor(90);
        EXPECT_EQ(server.count(kConfigPath), 3);
        sleepFor(91);
        EXPECT_EQ(server.count(kConfigPath), 4);
    });
}

}  // namespace
}  // namespace sdktest
