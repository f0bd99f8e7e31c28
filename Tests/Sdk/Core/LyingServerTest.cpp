// Servers whose replies are far larger than any real one, plainly or once inflated. Each kind of reply stops at its
// limit, leaves what was saved before as it was, and costs one report; a file that such a reply left is set aside.
#include <filesystem>
#include <fstream>

#include "Sdk/Analytics/Sta.h"
#include "Sdk/Config/AppConfig.h"
#include "Sdk/Network/HttpClient.h"
#include "Sdk/Network/Requests.h"
#include "Sdk/Network/TimeManager.h"
#include "Sdk/Network/WebManager.h"
#include "Sdk/Promotion/DownloadManager.h"
#include "Sdk/Promotion/LocalCBManager.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

using namespace network;

constexpr const char* kPicture = "/pictures/reef_screen.png";
constexpr float kAnalyticsRetry = 10;
constexpr const char* kBanners = "/vantorres/ccbconfig/config/android/1.0.0.json";

/// What each lie does: 2 GiB of spaces in 2 MB of gzip, and 50 MB of them as they are. Both end in the usual body.
const char* const kLies[] = {R"("padded":2147483648,"gzip":true)", R"("padded":52428800)"};

// One kind of reply: the path whose reply is falsified, the most bytes of body that may be held, a
// function that makes the request, and what must be reported and kept. The path serves both as the
// server's rule and as the ending by which the full URL is found.
struct Kind {
    const char* name;
    std::string path;
    size_t limit;
    std::function<void()> fetch;
    std::string report;  ///< Empty for a kind whose failures are never reported.
    std::string savedFile;
};

void fetchConfiguration() {
    TimeManager::getInstance()->start();
    AppConfig::getInstance()->cacheAppConfig();
}

// Gives the manager a list of one picture and returns without waiting; each call counts as a new
// list.
void fetchPicture(const std::string& url) {
    AppScreenItem item;
    item.setPackage("a");
    item.setImageURL(url);
    DownloadManager<AppScreenItem>::getInstance()->setCache(1);
    DownloadManager<AppScreenItem>::getInstance()->setApps({item});
}

/// The most bytes of body that the client held for any transfer of each URL.
struct Watch {
    std::map<std::string, size_t> most;

    // The observer keeps a pointer to this object, so a Watch must outlive the transfers it
    // observes.
    void start() {
        HttpClient::getInstance()->setObserver([this](const HttpResponse& response) {
            // The first look at a URL creates its entry with 0, so even a transfer with an empty
            // body is recorded.
            size_t& held = most[response.request->url];
            held = std::max(held, response.data.size());
        });
    }

    // The table knows only paths, while settings and measurements go by full URL. Gives an empty
    // text if nothing matched.
    std::string urlEndingIn(const std::string& path) const {
        for (const auto& [url, held] : most)
            if (url.ends_with(path)) return url;
        return "";
    }
};

struct LyingServer : SdkTest {
    // The picture's row captures the fixture, so the rows may not outlive it.
    std::vector<Kind> kinds() const {
        return {
            {"configuration", kConfigPath, kConfigurationLimit, fetchConfiguration,
             "TNError_NetworkError AppConfig Request de|Code: 63", "appconfig.json"},
            {"banner list", kBanners, kBannerListLimit, [] { LocalCBManager::getInstance()->startLocalCB("1.0.0"); },
             "TNError_NetworkError LocalCB Request de|Code: 63", "ccbconfig.json"},
            {"promotion", "/app/start", kPromotionLimit,
             [] { WebManager::getInstance()->sendScreenStartRequest({}, [](auto&) {}); },
             "TNError_NetworkError Screen Start Request de|Code: 63", ""},
            {"upload", "/app/action", kAnalyticsLimit,
             [] { WebManager::getInstance()->sendActionRequest({}, [](auto&) {}); },
             "TNError_NetworkError Action Request de|Code: 63", ""},
            {"analytics", "/sta/start", kAnalyticsLimit,
             [] {
                 Sta::getInstance()->start("demo");
                 Sta::getInstance()->onEventStart(false);
                 advance(kAnalyticsRetry);
             },
             "", ""},
            {"picture", kPicture, kPictureLimit, [this] { fetchPicture(server.url(kPicture)); },
             "TNError_NetworkError Image Download de|Code: 63", "a_reef_screen.png"},
        };
    }

    // Empty for a kind that saves no file, which lets the same comparison serve every row.
    std::string saved(const Kind& kind) const {
        return kind.savedFile.empty() ? "" : files().getStringFromFile(data + kind.savedFile);
    }
};

TEST_F(LyingServer, EachKindOfReplyStopsAtItsLimitAndChangesNothing) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // Drops the lies told for the kind before, so the fetch that follows gets an honest reply.
        server.forgetRules();
        run([&] {
            Watch watch;
            watch.start();
            // This honest round saves what the lies must not change, and makes the full URL known
            // to the watch.
            kind.fetch();
            EXPECT_THAT(takeErrors(), IsEmpty());
            const std::string url = watch.urlEndingIn(kind.path);
            // The ETag is stored in the settings under the full URL.
            const std::string before = saved(kind), etag = settings().getStringForKey(url);
            // Guards the comparison below: a kind that names a file must have saved it by now, or
            // "unchanged" would prove nothing.
            EXPECT_EQ(before.empty(), kind.savedFile.empty());
            for (const char* lie : kLies) {
                SCOPED_TRACE(lie);
                // The false ETag would show up in the settings if any part of the refused reply
                // were taken over.
                server.on(kind.path, std::string(lie) + R"(,"headers":["ETag: \"lie\""])");
                // Without this, the honest round or the previous lie could stand in for the
                // transfer being measured.
                watch.most.clear();
                kind.fetch();
                // Comparing whole vectors demands exactly one report, or none at all for
                // analytics.
                EXPECT_EQ(takeErrors(), kind.report.empty() ? std::vector<std::string>() : std::vector{kind.report});
                ASSERT_TRUE(watch.most.contains(url));
                EXPECT_LE(watch.most[url], kind.limit);
                EXPECT_EQ(saved(kind), before);
                EXPECT_EQ(settings().getStringForKey(url), etag);
            }
        });
    }
}

TEST_F(LyingServer, AFileThatIsOverItsLimitIsSetAsideWhenRead) {
    // In the order in which the calls below read them, since the log lines are matched by
    // position.
    const std::string names[] = {"appconfig.json", "ccbconfig.json", "a_reef_screen.png"};
    run([&] {
        // Saves a real picture first, so that the oversized file replaces one that was downloaded
        // properly.
        fetchPicture(server.url(kPicture));
        settle();
    });
    for (const std::string& name : names) {
        std::ofstream{data + name};
        // 2 shifted by 30 is 2147483648, one more than a 32-bit int can hold, hence the wider
        // type.
        std::filesystem::resize_file(data + name, std::uintmax_t{2} << 30);  // Sparse, so it takes no room.
    }
    run([&] {
        const auto lines = logLines("tollan: ", [&] {
            EXPECT_TRUE(AppConfig::getInstance()->getIsRatingPage()) << "the packaged configuration answers";
            AppConfig::getInstance()->getCustomCBData();  // The packaged banners take the place of the saved ones.
            fetchPicture(server.url(kPicture));
            settle();
            EXPECT_THAT(AppConfig::getInstance()->getCustomCBData().localImagePath, StartsWith("assets/"));
        });
        // An assertion, because the loop indexes names by line and a fourth line would run past
        // its end.
        ASSERT_THAT(lines, SizeIs(3));
        for (size_t line = 0; line < lines.size(); ++line)
            EXPECT_THAT(lines[line], HasSubstr(names[line] + " is set aside"));
        EXPECT_THAT(takeErrors(), IsEmpty());
    });
    // Nothing was fetched to replace the first two, so their names stay free; the picture was
    // downloaded again and has its real size.
    EXPECT_FALSE(std::filesystem::exists(data + names[0]) || std::filesystem::exists(data + names[1]));
    EXPECT_EQ(std::filesystem::file_size(data + names[2]),
              std::filesystem::file_size(assets + "/Sdk/Apps/reef_screen.png"));
    EXPECT_THAT(server.requests(kPicture).back().headers, Not(HasSubstr("If-None-Match")));
}

TEST_F(LyingServer, TheConfigurationComesOverHttpsAlone) {
    const std::string secure = server.secureURL("localhost") + kConfigPath;
    // Sends the secure request on to the plain address of the same path. Following it would raise
    // the count for that path above 1.
    server.on(kConfigPath, R"("status":302,"headers":["Location: )" + server.url(kConfigPath) + R"("])");
    run([&] {
        fetchConfiguration();
        EXPECT_THAT(takeErrors(), ElementsAre("TNError_NetworkError AppConfig Request de|Code: 1"));
        EXPECT_EQ(settings().getStringForKey(secure), "");
    });
    EXPECT_EQ(server.count(kConfigPath), 1) << "the plain server is never asked";
    EXPECT_FALSE(std::filesystem::exists(data + "appconfig.json") || std::filesystem::exists(data + "ccbconfig.json"));
}

TEST_F(LyingServer, EveryOtherFailureOfTheConfigurationIsOneReportAndARetry) {
    const std::string config = "TNError_NetworkError AppConfig Request de|Code: ";
    // The reply points back to its own path, so following it leads round in a circle.
    const std::string loop = R"("status":302,"headers":["Location: )" + std::string(kConfigPath) + R"("])";
    // Only the stalled reply waits out its time; the others are given room for a busy machine.
    constexpr int kStalled = 1, kRoomy = 20;
    // A whole body that does not parse leaves its ETag, so that its retry is answered "not modified" and passes.
    const std::string notJson = "TNError_JsonError AppConfigItem Deserialize Error: json result is null.";
    // Each row holds the server's rule, the report of the first try, the reports of the retry, the
    // requests that one try costs, and the read timeout in seconds. The loop costs 21: the first
    // request and 20 redirects followed.
    const std::tuple<std::string, std::string, std::vector<std::string>, int, int> cases[] = {
        {R"("status":404)", config + "404", {config + "404"}, 1, kRoomy},
        {R"("status":500)", config + "500", {config + "500"}, 1, kRoomy},
        {loop, config + "47", {config + "47"}, 21, kRoomy},
        {R"("stall":true,"headers":["ETag: \"new\""])", config + "28", {config + "28"}, 1, kStalled},
        {R"("cut":true,"headers":["ETag: \"new\""])", config + "18", {config + "18"}, 1, kRoomy},
        {R"("body":"")", notJson, {}, 1, kRoomy},
    };
    // An honest round first, so that there is a saved configuration for the failures to leave
    // alone.
    run([] {
        fetchConfiguration();
        settle();
    });
    const std::string saved = files().getStringFromFile(data + "appconfig.json");
    for (const auto& [rule, report, retryReports, requests, seconds] : cases) {
        SCOPED_TRACE(rule);
        server.on(kConfigPath, rule);
        // The server's count runs on over all cases, so each one is measured from its own start.
        const int before = server.count(kConfigPath);
        run([&] {
            HttpClient::getInstance()->setTimeoutForRead(seconds);
            fetchConfiguration();
            EXPECT_THAT(takeErrors(), ElementsAre(report));
            advance(30);
            EXPECT_EQ(takeErrors(), retryReports) << "the retry";
            EXPECT_TRUE(AppConfig::getInstance()->getIsStickee()) << "the saved configuration stands";
        });
        // Two tries for every case, the first and its retry, which makes 42 requests for the loop
        // and 2 for the others.
        EXPECT_EQ(server.count(kConfigPath) - before, 2 * requests);
        EXPECT_EQ(files().getStringFromFile(data + "appconfig.json"), saved);
    }
}

TEST_F(LyingServer, APictureRefusedAsTooLargeIsRetriedOnItsScheduleAtTheSameCost) {
    server.on(kPicture, kLies[0]);
    run([&] {
        Watch watch;
        watch.start();
        fetchPicture(server.url(kPicture));
        // The seconds add up: one request by 29 s, the second at 30 s and the third at 60 s. A
        // refusal for size thus neither stops the retries nor hurries them.
        for (const auto& [seconds, requests] : {std::pair{29, 1}, {1, 2}, {30, 3}}) {
            advance(seconds);
            EXPECT_EQ(server.count(kPicture), requests);
        }
        EXPECT_LE(watch.most[server.url(kPicture)], kPictureLimit);
        EXPECT_THAT(takeErrors(), AllOf(SizeIs(3), Each(EndsWith("Image Download de|Code: 63"))));
        // From here the server is honest, so the retry due at 90 s brings the picture.
        server.forgetRules();
        advance(30);
        // A fresh item with the same package and URL is enough to ask for the path; it is not part
        // of any list.
        AppScreenItem item;
        item.setPackage("a");
        item.setImageURL(server.url(kPicture));
        EXPECT_EQ(item.getLocalImagePath(), data + "a_reef_screen.png");
    });
}

}  // namespace
}  // namespace sdktest
