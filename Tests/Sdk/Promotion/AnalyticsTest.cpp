/*
 * Checks which analytics requests reach the server, in what order and with what bodies. Each test
 * reports events through the Java classes in one or more runs that share a data folder, and
 * compares the server's log with exact JSON. That works because the clock starts at 1800001000 in
 * each run and moves only on advance.
 */
#include "Tests/Sdk/Promotion/JavaSide.h"

namespace sdktest {
namespace {

// An opened object: event adds the members, and the last of them, often kTime, brings the closing
// brace.
const std::string kCommon =
    R"({"app_id":"demo","country":"us","device_id":"d1","version":"001","platform":"googleplay",)";
const std::string kTime = R"("time":1800001000.0})";

template <class Result = void, class... Arguments>
Result sta(const char* method, const Arguments&... arguments) {
    return JavaBridge::call<Result>("KelbraSta", method, arguments...);
}

// Matches a Request field by field in the order of its declaration, so a new field there needs a
// matcher here.
auto event(const std::string& path, const std::string& members) {
    return FieldsAre("POST", path, HasSubstr("Content-Encoding: gzip"), kCommon + members, 200);
}

struct Analytics : SdkTest {
    Analytics() { country = "US"; }
};

TEST_F(Analytics, TheFirstLaunchesTellMore) {
    run([] {
        startSdk();
        // The 2.9 arrives as 2 in the expected bodies: the fraction is dropped.
        sta("onConsume", 1, 2.9f, 1);
        sta("onLevelEnd", 1, false);
        sta("onLevelEnd", 1, true);
        sta("onLevelEnd", 1, false);
        settle();
    });
    run(startSdk);
    run([] {
        startSdk();
        sta("onLevelEnd", 1, true);
        sta("onPage", "title");
        settle();
    });
    const auto start = event("/sta/start", R"("pay":false,)" + kTime);
    // The first run sends five requests, the second two, and the third its start alone: winning
    // level 1 again and opening a page add nothing.
    EXPECT_THAT(
        server.requests("/sta/"),
        ElementsAre(
            start, event("/sta/data", R"("version":"001","first_version":"001","first_start":1800001000.0})"),
            event("/sta/data", R"("last_lost_used_hp":0,"last_lost_used_gold_hp":2,"last_lost_used_video_hp":0})"),
            event("/sta/data", R"("max_level":1,"first_level":1})"),
            event("/sta/level", R"("pay":false,"level":1,"used_hp":0,"used_gold_hp":2,"used_video_hp":0,)" + kTime),
            start, event("/sta/data", R"("second_version":"001","second_start":1800001000.0})"), start));
}

TEST_F(Analytics, EventsOutlastAServerThatIsDown) {
    // The first run leaves three events in the queue (start, data, action); the second adds a
    // start and a data, which makes the five sent below.
    pointAddressesAt(kClosedHost);
    run([] {
        startSdk();
        sta("onFBInvites");
    });
    pointAddressesAtServer();
    server.on("/sta/", R"("status":503)");
    run([&] {
        startSdk();
        const int firstPass = server.count("/sta/");
        server.forgetRules();
        // The failed pass is repeated after 10 seconds: nothing at 9.5, all five at 10.
        advance(9.5);
        EXPECT_EQ(server.count("/sta/"), firstPass);
        advance(0.5);
        EXPECT_EQ(server.count("/sta/"), firstPass + 5);
    });
    std::vector<std::string> accepted;
    for (const Request& request : server.requests("/sta/")) {
        if (request.status == 200) accepted.push_back(request.path);
    }
    // The oldest event goes first, across the restart.
    EXPECT_THAT(accepted, ElementsAre("/sta/start", "/sta/data", "/sta/action", "/sta/start", "/sta/data"));
}

TEST_F(Analytics, AdsAreCountedInListedCountriesOnly) {
    for (const char* place : {"US", "JP"}) {
        country = place;
        run([] {
            startSdk();
            const auto token = sta<std::string>("getToken", 5, -1);
            // The level given as -1 comes back as 1.
            EXPECT_EQ(token, R"({"id":5,"level":1})");
            sta("onAdShow", token);
            // An id written as text counts like the number, so the US run sends two equal shows
            // and the JP run none.
            sta("onAdShow", R"({"id":"5","level":1})");
            EXPECT_FALSE(sta<bool>("onShowBanner", token, true)) << "it is not loaded yet";
            EXPECT_TRUE(sta<bool>("onBannerLoaded", token, true));
            EXPECT_FALSE(sta<bool>("onShowBanner", token, true)) << "it is the same one";
            settle();
        });
    }
    const auto show = event("/sta/ad", R"("pay":false,"action":"show","ad_type":"ad","ad_id":5,"level":1,)" + kTime);
    EXPECT_THAT(server.requests("/sta/ad"), ElementsAre(show, show));
}

TEST_F(Analytics, EqualAdEventsOfOneHourAreMerged) {
    run([] {
        startSdk();
        // The passes lie 20 seconds apart in the hour that begins at 1800000000 (500000 x 3600),
        // so they merge into one entry each: 1 + 1 = 2 shows, and 3 + 4 = 7 for the other kind.
        for (const int count : {3, 4}) {
            JavaBridge::call("KelbraUserTrack", "traceAd", "show", "banner", "own");
            JavaBridge::call("KelbraUserTrack", "traceAdEcpm", "native", "top", "p1", "", "", count);
            advance(20);
        }
        advance(20);
    });
    EXPECT_THAT(
        server.bodies("/track/event"),
        ElementsAre(
            R"({"headers":{"country":"us","package":"demo.app","device_id":"d1","device_type":"android","version":"1.2.3"},)"
            R"("ads":[{"count_type":"show","platform":"own","ad_type":"banner","time":1800000000,"count":2}],)"
            R"("ecpm_ads":[{"type":"native","pos_type":"top","pos_id":"p1","time":1800000000,"count":7}]})"));
}

}  // namespace
}  // namespace sdktest
