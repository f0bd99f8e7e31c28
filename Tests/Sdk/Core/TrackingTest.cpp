/*
 * Follows shows and ads from the tracker through its SQLite file to the test server, and checks
 * that failures on the way neither lose nor wrongly repeat them. Each show carries a number in its
 * target package, so the request bodies tell which shows arrived, in what order and how often.
 * Tests let time pass to start an upload, and hold replies, kill the process or alter the database
 * to break it midway. Rows stay in the file between runs, so a second run picks up what the first
 * left.
 */
#include <numeric>

#include "Sdk/Analytics/TrackManager.h"
#include "Sdk/Network/HttpClient.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

constexpr const char* kFile = "trackers.db";
constexpr const char* kAction = "/app/action";
constexpr float kInterval = 60;

TrackManager& tracker() {
    return *TrackManager::getInstance();
}

void start() {
    tracker().start();
    settle();
}

/// Stores shows that are numbered from 0.
void store(int count) {
    // Numbering begins at 0 again in every call, so a test that stores twice expects repeated
    // numbers.
    start();
    for (int number = 0; number < count; ++number) {
        TracedItemShowSingle show;
        show.setTargetPackage("#" + std::to_string(number));
        tracker().trackShow(show);
    }
    // The rows must be in the file before a test counts them, adds triggers or renames tables.
    settle();
}

std::vector<int> numbersIn(const std::string& body) {
    std::vector<int> numbers;
    // The index steps past each "#" before atoi reads the digits up to the next other character:
    // "#12" and "#7" give 12 and 7.
    for (size_t at = 0; (at = body.find('#', at)) != body.npos;) numbers.push_back(std::atoi(&body[++at]));
    return numbers;
}

std::vector<int> upTo(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

struct Tracking : SdkTest {
    std::vector<int> accepted() const {
        std::string bodies;
        // Batches answered with another status are left out, so a batch that is refused and sent
        // again counts once.
        for (const Request& request : server.requests(kAction)) bodies += request.status == 200 ? request.body : "";
        return numbersIn(bodies);
    }

    std::string rowsLeft() const { return sql(kFile, "select count(*) from kelbra_track"); }

    // The trigger makes SQLite fail each such change to the table. Its name, such as no_delete, is
    // what a test drops to allow the change again.
    void forbid(const std::string& change) const {
        sql(kFile, "create trigger no_" + change + " before " + change +
                       " on kelbra_track begin select raise(fail, 'no'); end");
    }

    void awaitRequests(int count) const {
        // The match is exact, so callers wait for a count at which a held reply keeps the chain
        // from going further.
        tickUntil([&] { return server.count(kAction) == count; });
    }
};

TEST_F(Tracking, ShowsGoUpInBatchesOfAHundred) {
    run([] {
        store(250);
        tracker().setInterval(0);
        advance(kInterval);
    });
    EXPECT_THAT(server.bodies(kAction), ElementsAre(ResultOf(numbersIn, SizeIs(100)), ResultOf(numbersIn, SizeIs(100)),
                                                    ResultOf(numbersIn, SizeIs(50))));
    // Equality with 0 to 249 shows at once that nothing was lost, doubled or put out of order.
    EXPECT_EQ(accepted(), upTo(250));
    EXPECT_EQ(rowsLeft(), "0");
}

TEST_F(Tracking, AnIntervalOfNoTimeOrLessUploadsAtTheNextTick) {
    for (const auto& [interval, uploads] : {std::pair{0.f, 1}, {-5.f, 1}}) {
        // The server keeps counting over both passes of the loop, hence the difference.
        const int before = server.count(kAction);
        run([&, interval = interval] {
            store(1);
            tracker().setInterval(interval);
            jump(1);
            settle();
        });
        EXPECT_EQ(server.count(kAction) - before, uploads) << interval;
    }
}

TEST_F(Tracking, AHeldReplyBlocksItsOwnChainAlone) {
    // The first batch passes; the second, shows 100 to 199, is held and later refused.
    server.on(kAction, R"("skip":1,"times":1,"hold":true,"status":500)");
    run([&] {
        store(250);
        jump(kInterval);
        awaitRequests(2);
        KelbraUserTracker::traceAd("show", "banner", "own");
        jump(kInterval);
        tickUntil([&] { return server.count("/track/event") == 1; });
        // A whole interval has passed and the ad has gone up, but the show chain must not start a
        // second time while its reply is outstanding.
        EXPECT_EQ(server.count(kAction), 2);
        server.releaseHeld();
        advance(kInterval);
    });
    EXPECT_EQ(accepted(), upTo(250));
}

TEST_F(Tracking, OnlyTheBatchInFlightAtAKillComesTwice) {
    server.on(kAction, R"("skip":1,"times":1,"hold":true)");
    runAndKill([&] {
        store(120);
        jump(kInterval);
        awaitRequests(2);
    });
    // Starting is enough to send the rows that the killed process left.
    run(start);
    std::vector<int> expected = upTo(120);
    // The server had already accepted 100 to 119, but the process died before it learned of that,
    // so they come again. The first hundred were settled before the kill and do not.
    for (int number = 100; number < 120; ++number) expected.push_back(number);
    EXPECT_EQ(accepted(), expected);
}

TEST_F(Tracking, AStallEndsInARetry) {
    server.on(kAction, R"("times":1,"hold":true,"status":500)");
    run([] {
        store(3);
        // With the read timeout at 1 the held reply ends as an error instead of blocking the
        // chain. The client is shared, so the longer value is put back before the retry.
        network::HttpClient::getInstance()->setTimeoutForRead(1);
        advance(kInterval);
        EXPECT_THAT(takeErrors(), ElementsAre(EndsWith("Action Request de|Code: 28")));
        network::HttpClient::getInstance()->setTimeoutForRead(60);
        advance(kInterval);
    });
    EXPECT_EQ(accepted(), upTo(3));
}

TEST_F(Tracking, RowsThatCannotBeDeletedAreNotPostedAgain) {
    run([&] {
        store(150);
        forbid("delete");
        // With updates forbidden too, the file cannot record that the rows were sent; the tracker
        // has to remember it in memory to avoid posting them at the next interval.
        forbid("update");
        advance(kInterval);
        advance(kInterval);
        EXPECT_THAT(takeErrors(), Contains("TNError_DatabaseError Location Delete kelbra records"));
        EXPECT_EQ(rowsLeft(), "150");
        // The ban on updates stays, so the rows must go by deletion alone, without another post.
        sql(kFile, "drop trigger no_delete");
        advance(kInterval);
    });
    EXPECT_EQ(accepted(), upTo(150));
    EXPECT_EQ(rowsLeft(), "0");
}

TEST_F(Tracking, ABatchThatCannotBeSetWaitingIsNotLeftBehind) {
    server.on(kAction, R"("times":1,"hold":true,"status":500)");
    run([&] {
        store(150);
        jump(kInterval);
        awaitRequests(1);
        // The worker's own changes for the batch in flight have to be finished first, or the
        // trigger would hit them instead of the step after the refusal.
        waitForWorker();
        forbid("update");
        server.releaseHeld();
        advance(kInterval);
        EXPECT_THAT(takeErrors(), Contains(EndsWith("Get unsended kelbra records")));
        sql(kFile, "drop trigger no_update");
        advance(kInterval);
    });
    // The refused batch still comes before shows 100 to 149, and each arrives once.
    EXPECT_EQ(accepted(), upTo(150));
}

// They are prepared with the tables, and never made again for an event.
TEST_F(Tracking, AStatementThatCannotBePreparedFailsTheOpening) {
    // This table exists before the tracker opens the file and has no type column, so a statement
    // that names that column cannot be prepared.
    sql(kFile, "create table kelbra_track(key INTEGER PRIMARY KEY AUTOINCREMENT, status INTEGER, value TEXT)");
    run([] {
        start();
        EXPECT_THAT(takeErrors(), Contains("TNError_DatabaseError Location Init DB"));
    });
}

// The upload is one for both chains: a chain whose read fails ends without ending it, and the other chain's end does.
TEST_F(Tracking, AFailedReadEndsItsChainButOnlyTheOtherChainEndsTheUpload) {
    const auto renameTables = [&](const char* shows, const char* ads) {
        sql(kFile, std::string("alter table ") + shows + "; alter table " + ads);
    };
    run([&] {
        store(3);
        KelbraUserTracker::traceAd("show", "banner", "own");
        settle();
        // The show chain's read fails while the ad chain still finds its table and finishes.
        sql(kFile, "alter table kelbra_track rename to kept");
        advance(kInterval);
        EXPECT_THAT(takeErrors(), Contains(EndsWith("Get unsended kelbra records")));
        EXPECT_EQ(server.count("/track/event"), 1);
        sql(kFile, "alter table kept rename to kelbra_track");
        advance(kInterval);
        EXPECT_EQ(accepted(), upTo(3)) << "the ad chain's end let the next timer start both again";

        store(2);
        KelbraUserTracker::traceAd("show", "banner", "own");
        settle();
        // Now neither chain can read, so no chain is left to end the upload.
        renameTables("kelbra_track rename to kept", "user_ads_track rename to kept_ads");
        advance(kInterval);
        EXPECT_THAT(takeErrors(),
                    IsSupersetOf({EndsWith("Get unsended kelbra records"), EndsWith("Get unsended user ad records")}));
        renameTables("kept rename to kelbra_track", "kept_ads rename to user_ads_track");
        // Neither a long sleep nor two more intervals revive it, although the tables are back.
        sleepFor(100);
        advance(kInterval);
        advance(kInterval);
        EXPECT_EQ(server.count(kAction), 1) << "after both reads failed, no upload starts in this process";
        EXPECT_EQ(server.count("/track/event"), 1);
    });
    run(start);
    // The new process sends what was stuck: 0 and 1 of the second store follow the three sent
    // earlier.
    EXPECT_EQ(accepted(), (std::vector{0, 1, 2, 0, 1}));
    EXPECT_EQ(server.count("/track/event"), 2);
}

TEST_F(Tracking, UnreadableRowsGoUpAsFarAsTheyWereReadAndRowsOfAnUnknownKindAreDeleted) {
    run([&] {
        store(2);
        // One show lacks nearly all its members, one click has no value at all, and one ad is of a
        // kind the tracker does not know.
        sql(kFile, R"(insert into kelbra_track (type, status, value) values (0, 1, '{"mode":"more"}'), (1, 1, null);)"
                   "insert into user_ads_track (event_type, status, event_obj) values ('odd', 1, '{}')");
        advance(kInterval);
        EXPECT_THAT(takeErrors(),
                    UnorderedElementsAre(EndsWith(R"("/device_id" is not found)"), EndsWith("json result is null."),
                                         EndsWith("Unknown event type:odd")));
    });
    // Both damaged rows go up in a single body with defaults for what could not be read, and the
    // odd ad causes no request.
    EXPECT_THAT(server.bodies("/"),
                ElementsAre(AllOf(HasSubstr(R"("target_package":"","country":"","time":0.0,)"
                                            R"("method":0.0,"frame":0,"platform":"","mode":"more"}])"),
                                  HasSubstr(R"("click":[{"device_id":"",)"))));
    // The two counts are joined as text, so "00" means that both tables are empty.
    EXPECT_EQ(rowsLeft() + sql(kFile, "select count(*) from user_ads_track"), "00");
}

}  // namespace
}  // namespace sdktest
