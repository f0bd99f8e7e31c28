/*
 * Turns the game's moments into JSON texts, stores them as rows and posts them to the analytics
 * server. The calling thread serializes an event and the worker inserts it; on the main thread
 * `checkDB` then starts a pass, which loads a batch and posts its rows one after another.
 * Depending on the answers, `finishPass` looks for more at once or waits for the retry timer.
 * `phase_` keeps two passes from running together, and the length of `answers_` is the position in
 * the batch.
 */
#include "Sdk/Analytics/Sta.h"

#include <algorithm>
#include <cmath>

#include "Sdk/Config/Serializable.h"
#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Addresses.h"
#include "Sdk/Network/AsyncTask.h"
#include "Sdk/Network/Error.h"
#include "Sdk/Network/JsonUtil.h"
#include "Sdk/Network/Requests.h"
#include "Sdk/Network/Schedule.h"
#include "Sdk/Network/TimeManager.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

constexpr size_t kBatchSize = 30;
constexpr float kRetryInterval = 10;
constexpr const char* kRetryTimer = "onRetryTime";
constexpr const char* platform_appstore = "appstore";
constexpr const char* platform_googleplay = "googleplay";

struct EventBody : Serializable {
    explicit EventBody(StaData members) : Serializable("Sta", Use::Write), members(std::move(members)) {}

    void describe(Fields& fields) override {
        for (auto& member : members)
            std::visit([&](auto& value) { fields.member(member.first, value); }, member.second);
    }

    StaData members;
};

// An integer beyond 32 bits, such as 3000000000, is neither `IsInt` nor `IsDouble`, so it falls
// through to nullopt, as do null, arrays and objects.
std::optional<StaValue> valueOf(const tnjson::Value& value) {
    if (value.IsBool()) return value.GetBool();
    if (value.IsInt()) return value.GetInt();
    if (value.IsDouble()) return value.GetDouble();
    if (value.IsString()) return JsonUtil::textOf(value);
    return std::nullopt;
}

// One member that cannot be held rejects the whole object. The names point into the document, so
// the result must not outlive it; `addEvent` builds the text before it returns, which is soon
// enough.
std::optional<StaData> membersOf(const tnjson::Document& object) {
    if (!object.IsObject()) return std::nullopt;
    StaData members;
    for (const auto& member : object.GetObject()) {
        auto value = valueOf(member.value);
        if (!value) return std::nullopt;
        members.emplace_back(member.name.GetString(), std::move(*value));
    }
    return members;
}

// "12.3.4" gives "012". Three digits are a minimum, so "1234.5" gives "1234"; a first piece that
// is no number gives "000".
std::string majorVersionOf(const std::string& version) {
    std::vector<std::string> pieces;
    StringUtil::split(version.c_str(), ".", pieces);
    return pieces.empty() ? "" : StringUtil::format("%.3d", std::atoi(pieces.front().c_str()));
}

void reportFailure(const char* step) {
    Error::handleError(Error::DatabaseError, "Sta", step);
}

}  // namespace

Sta::Sta()
    : insertStmt(database_.keep("insert into sta_track (url, data) values (?, ?);")),
      selectStmt(database_.keep("select key, url, data from sta_track where key > ? order by key;")),
      deleteStmt(database_.keep("delete from sta_track where key = ?;")) {}

double Sta::getTimeSinceEpoch() {
    return Clock::wholeSeconds();
}

void Sta::start(const std::string& appId) {
    std::call_once(starting_, [&] {
        initDB();  // Queued before any other thread can see that events are welcome.
        identity_.set({true, appId, majorVersionOf(device().getAppVersion()), device().getCountry()});
    });
}

void Sta::initDB() {
    const auto open = [this, path = files().getWritablePathForFile("sta.db")] {
        // AUTOINCREMENT keeps SQLite from giving a deleted row's key to a new row. `loadAfter_`
        // and `undeleted_` rely on that: with a reused key, a new event could be passed over.
        return database_.open(
            path,
            {"CREATE TABLE IF NOT EXISTS sta_track(key INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT, data TEXT);"});
    };
    addAsyncTask(open, [this](bool) { checkDB(); });
}

void Sta::onEventPay(float amount) {
    if (!std::isfinite(amount)) return;  // The writer refuses such a number, and no event is queued.
    addEvent("/sta/pay", {{"value", double{amount}}, {"time", getTimeSinceEpoch()}});
}

void Sta::onEventData(const tnjson::Document& object) {
    if (const std::optional<StaData> members = membersOf(object)) addEvent("/sta/data", *members);
}

void Sta::onEventLevel(bool pay, int level, int usedHp, int usedGoldHp, int usedVideoHp, bool fbUser) {
    StaData members{{"pay", pay},
                    {"level", level},
                    {"used_hp", usedHp},
                    {"used_gold_hp", usedGoldHp},
                    {"used_video_hp", usedVideoHp},
                    {"time", getTimeSinceEpoch()}};
    // Left out for other players, not written as false.
    if (fbUser) members.emplace_back("fb_user", true);
    addEvent("/sta/level", members);
}

void Sta::onEventAdAction(const std::string& action, const std::string& adType, bool pay, int adId, int level) {
    addEvent("/sta/ad", {{"pay", pay},
                         {"action", action},
                         {"ad_type", adType},
                         {"ad_id", adId},
                         {"level", level},
                         {"time", getTimeSinceEpoch()}});
}

void Sta::onEventStart(bool pay) {
    addEvent("/sta/start", {{"pay", pay}, {"time", getTimeSinceEpoch()}});
}

void Sta::onEventAction(const std::string& action, bool pay) {
    addEvent("/sta/action", {{"pay", pay}, {"action", action}, {"time", getTimeSinceEpoch()}});
}

void Sta::writeCommonData(StaData& body) const {
    const bool isAppStore = device().getPlatform() == Platform::AppStore;
    body.emplace_back("app_id", getAppId());
    body.emplace_back("country", getCountryCode());
    body.emplace_back("device_id", device().getDeviceId());
    body.emplace_back("version", getAppVersion());
    body.emplace_back("platform", std::string(isAppStore ? platform_appstore : platform_googleplay));
}

// Serializes on the calling thread, so the row describes the device at the time of the event, not
// of the post. The task keeps the bare pointer `path`, which must stay valid until the insert has
// run; the callers pass literals.
void Sta::addEvent(const char* path, const StaData& members) {
    if (!identity_.get().started) return;
    StaData body;
    writeCommonData(body);
    body.insert(body.end(), members.begin(), members.end());
    const std::string text = EventBody(std::move(body)).serialize();
    if (text.empty()) return;
    addAsyncTask(
        [=, this] {
            return database_.run(insertStmt, {path, text});
        },
        [this](bool stored) { stored ? checkDB() : reportFailure("addEvent"); });
}

// Does nothing while a pass is loading, posting or waiting. A row stored meanwhile stays in the
// table for a later load.
void Sta::checkDB() {
    if (phase_ != Phase::Idle) return;
    phase_ = Phase::Loading;
    const auto rows = std::make_shared<std::vector<StaDBData>>();
    addAsyncTask([this, rows, after = loadAfter_] { return load(after, *rows); },
                 [this, rows](bool loaded) {
                     phase_ = Phase::Idle;
                     if (!loaded) return reportFailure("checkDB");
                     pending = std::move(*rows);
                     answers_.clear();
                     if (!pending.empty()) return sendEvent();
                     // Nothing lies behind `loadAfter_`, so the refused rows get another turn,
                     // from key 0. The exchange resets it first, so an empty table ends here
                     // instead of being loaded for ever.
                     if (std::exchange(loadAfter_, 0) != 0) checkDB();
                 });
}

// Reads on from `after` in key order and stops when the batch is full. Skipped rows do not count
// towards the batch.
bool Sta::load(Database::Key after, std::vector<StaDBData>& rows) {
    return database_.run(selectStmt, {after}, [&](StaDBData row) {
        if (!undeleted_.contains(row.key)) rows.push_back(std::move(row));
        return rows.size() < kBatchSize;
    });
}

// The number of answers is the index of the next row: with two answers in, `pending[2]` goes out.
// A row must be left when this is called.
void Sta::sendEvent() {
    phase_ = Phase::Posting;
    const StaDBData& row = pending[answers_.size()];
    const auto answered = [this](const network::HttpResponse& response) {
        if (!response.succeed) return onResponse(Answer::Failed);  // Nothing of a failed reply is read.
        const tnjson::Document reply = JsonUtil::parse(response.data);
        if (reply.IsNull()) return onResponse(Answer::Failed);
        // A reply with `/err` is a verdict on this row, while a lost or unreadable reply says
        // nothing about it. `finishPass` treats the two differently.
        onResponse(JsonUtil::contains("/err", reply) ? Answer::Refused : Answer::Accepted);
    };
    const bool sent =
        network::postCompressed(kAnalyticsBaseURL / row.kind, row.text, network::kAnalyticsLimit, answered);
    // A text that cannot be compressed failed for want of memory, which passes. An empty one, which only a damaged
    // file holds, never goes: tried again, a batch of them would hold back every later row for ever.
    if (!sent) onResponse(row.text.empty() ? Answer::Refused : Answer::Failed);
}

void Sta::onResponse(Answer answer) {
    // Must come before `push_back`, which moves the index on to the next row.
    if (answer == Answer::Accepted) deleteDB(pending[answers_.size()].key);
    answers_.push_back(answer);
    answers_.size() < pending.size() ? sendEvent() : finishPass();
}

// If the whole batch was refused, the next load starts behind it: with keys 1 to 30 refused, it
// looks from 31 on. After a mixed pass `loadAfter_` stays as it was, so the rows not accepted are
// loaded again.
void Sta::finishPass() {
    const auto allWere = [this](Answer answer) { return std::ranges::count(answers_, answer) == std::ssize(answers_); };
    if (allWere(Answer::Accepted)) {
        phase_ = Phase::Idle;
        return checkDB();
    }
    if (allWere(Answer::Refused)) loadAfter_ = pending.back().key;
    phase_ = Phase::Waiting;
    Schedule::getInstance()->unschedule(kRetryTimer);
    scheduleRetry();
}

void Sta::scheduleRetry() {
    const auto retry = [this] {
        // Queued before the load that `checkDB` asks for. When a failed delete has set the timer,
        // a pass may be under way; its phase is then left alone and `checkDB` returns at once.
        deleteDB(std::nullopt);
        if (phase_ == Phase::Waiting) phase_ = Phase::Idle;
        checkDB();
    };
    Schedule::getInstance()->scheduleOnce(retry, kRetryInterval, kRetryTimer);
}

// Deletes the row that was just accepted or, with none, those whose delete has failed before.
void Sta::deleteDB(std::optional<Database::Key> newlyAccepted) {
    const auto work = [this, newlyAccepted] {
        const auto erase = [this](Database::Key key) { return database_.run(deleteStmt, {key}); };
        if (!newlyAccepted) {
            // `erase` tells whether the delete worked, so the keys that failed stay in the set for
            // the next retry. A set that was empty already counts as success and sets no timer.
            std::erase_if(undeleted_, erase);
            return undeleted_.empty();
        }
        const bool erased = erase(*newlyAccepted);
        if (!erased) undeleted_.insert(*newlyAccepted);
        return erased;
    };
    addAsyncTask(work, [this](bool deleted) {
        if (deleted) return;
        reportFailure("deleteDB");
        scheduleRetry();
    });
}

}  // namespace tollan
