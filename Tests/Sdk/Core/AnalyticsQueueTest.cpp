/*
 * Drives the Sta event queue from start() to the test server and checks which events are posted,
 * in what form, and which rows stay in sta_track. Each test raises events inside run(), lets the
 * queue work through settle(), advance() or tickUntil(), and compares the requests the server saw
 * with the events raised or the rows left. The tests expect a row to stay until an answer accepts
 * it, so requests and rows together show both lost and repeated events.
 */
#include <rapidjson/document.h>

#include <cmath>

#include "Sdk/Analytics/Sta.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

constexpr const char* kFile = "sta.db";

Sta& queue() {
    return *Sta::getInstance();
}

struct AnalyticsQueue : SdkTest {
    std::string rowsLeft() const { return sql(kFile, "select count(*) from sta_track"); }
};

TEST_F(AnalyticsQueue, WithOnlyThePromotionServersHostSetEventsReachThatHostOnPort7777) {
    ASSERT_EQ(server.authority(), server.host() + ":7777");
    ASSERT_EQ(std::getenv("KELBRA_ANALYTICS_URL"), nullptr);
    run([] {
        queue().start("demo");
        queue().onEventStart(false);
        settle();
    });
    EXPECT_THAT(server.requests("/sta/"),
                ElementsAre(FieldsAre("POST", "/sta/start", HasSubstr("Host: " + server.host() + ":7777\n"),
                                      StartsWith(R"({"app_id":"demo",)"), 200)));
}

tnjson::Document objectOf(const char* json) {
    tnjson::Document object;
    object.Parse(json);
    return object;
}

TEST_F(AnalyticsQueue, ADataObjectIsSentWithItsMembersInItsOrderAndOnlyOfTheFourKinds) {
    run([] {
        queue().start("demo");
        queue().onEventData(objectOf(R"({"zone":"say \"hi\"","count":-7,"at":2.0,"flag":false})"));
        tnjson::Document notANumber = objectOf("{}");
        // Added by hand, since JSON text has no way to write NAN.
        notANumber.AddMember("at", NAN, notANumber.GetAllocator());
        queue().onEventData(notANumber);
        // An array member, an integer of 2^40 that does not fit 32 bits, a null, and a root that
        // is no object. Each must be dropped whole, leaving neither a request nor a row.
        for (const char* other : {R"({"list":[]})", R"({"too big":1099511627776})", R"({"none":null})", "[]"}) {
            queue().onEventData(objectOf(other));
        }
        settle();
    });
    EXPECT_THAT(server.requests("/sta/"),
                ElementsAre(FieldsAre("POST", "/sta/data", _,
                                      AllOf(StartsWith(R"({"app_id":"demo",)"),
                                            EndsWith(R"("platform":"googleplay","zone":"say \"hi\"","count":-7,)"
                                                     R"("at":2.0,"flag":false})")),
                                      200)));
    EXPECT_EQ(rowsLeft(), "0");
}

TEST_F(AnalyticsQueue, AnUndeletedRowIsNotPostedAgain) {
    run([&] {
        queue().onEventAction("too early", false);
        queue().start("demo");
        queue().onEventPay(NAN);
        queue().onEventPay(-INFINITY);
        EXPECT_THAT(takeErrors(), IsEmpty()) << "an amount that is not a number is passed over without a word";
        // Makes every delete fail, so rows whose posts were accepted stay in the table for the
        // next pass to meet again.
        sql(kFile, "create trigger no_delete before delete on sta_track begin select raise(fail, 'no'); end");
        for (int event = 0; event < 35; ++event) queue().onEventStart(false);
        advance(10);
        EXPECT_THAT(takeErrors(), Contains("TNError_DatabaseError Sta deleteDB"));
        sql(kFile, "drop trigger no_delete");
        advance(10);
    });
    // One post for each start event: the early action and the two pays add none, nor does the pass
    // after the trigger is dropped.
    EXPECT_EQ(server.count("/sta/"), 35);
    EXPECT_EQ(rowsLeft(), "0");
}

TEST_F(AnalyticsQueue, RefusedRowsLetLaterOnesPassAndAreKept) {
    server.reply("/sta/action", R"({"err":1})");
    run([&] {
        queue().start("demo");
        // Thirty refused rows lie ahead of the pay event, so a queue that took the same oldest
        // rows on each pass might never reach it.
        for (int event = 0; event < 30; ++event) queue().onEventAction("refused", false);
        queue().onEventPay(0.99f);
        for (int pass = 0; pass < 3; ++pass) advance(10);
        // 0.99f is not exactly 0.99, and widening it to double shows the digits expected here.
        EXPECT_EQ(server.count("/sta/pay", R"("value":0.9900000095367432)"), 1);
        EXPECT_EQ(rowsLeft(), "30");
        server.forgetRules();
        advance(10);
    });
    EXPECT_EQ(rowsLeft(), "0");
}

TEST_F(AnalyticsQueue, EmptyRowsOfADamagedFileLetLaterOnesPassAndAreKept) {
    run([&] {
        queue().start("demo");
        settle();
        // Written straight into the table, since the queue's own calls would fill in the data.
        for (int row = 0; row < 30; ++row) sql(kFile, "insert into sta_track (url, data) values ('/sta/start', '')");
        queue().onEventPay(1);
        for (int pass = 0; pass < 3; ++pass) advance(10);
        EXPECT_EQ(server.count("/sta/pay"), 1);
        EXPECT_EQ(server.count("/sta/start"), 0);
        EXPECT_EQ(rowsLeft(), "30");
    });
}

TEST_F(AnalyticsQueue, AnEmptyBodyIsNoAcceptance) {
    // The rule holds for one answer only: the first post gets the empty body, and the repeat gets
    // the server's usual answer, which makes two.
    server.reply("/sta/", "", R"("times":1)");
    run([] {
        queue().start("demo");
        queue().onEventStart(false);
        advance(10);
    });
    EXPECT_EQ(server.count("/sta/start"), 2);
}

TEST_F(AnalyticsQueue, ExitKeepsEveryEventWhileTheServerStalls) {
    server.on("/sta/", R"("hold":true)");
    run([&] {
        queue().start("demo");
        queue().onEventStart(false);
        // Waits until the first post is held at the server, so that the exit comes with a request
        // under way. That event and the 40 after it make the 41 rows.
        tickUntil([&] { return server.count("/sta/") == 1; });
        for (int event = 0; event < 40; ++event) queue().onEventStart(false);
    });
    EXPECT_EQ(rowsLeft(), "41");
}

}  // namespace
}  // namespace sdktest
