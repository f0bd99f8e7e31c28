// The analytics queue. An event is first written to "sta.db", then posted, one at a time and in order; it leaves the
// file only when the server has accepted it. Any thread may raise events; those raised before `start` are dropped.
#pragma once

#include <rapidjson/fwd.h>

#include <optional>
#include <set>

#include "Sdk/Analytics/Database.h"
#include "Sdk/Network/Guarded.h"
#include "Sdk/Network/Singleton.h"

namespace tollan {

using StaValue = std::variant<bool, int, double, std::string>;
/// The members of an event, in order.
using StaData = std::vector<std::pair<const char*, StaValue>>;
/// A queued event: its `kind` is the path that it is posted to.
using StaDBData = Database::Row;

class Sta : public Singleton<Sta> {
public:
    Sta();

    /// Only the first call counts.
    void start(const std::string& appId);

    void onEventPay(float amount);
    /// The object's members follow the common ones, in its order. They are booleans, 32-bit integers, finite doubles
    /// and strings; an object with any other kind of member is not queued.
    void onEventData(const tnjson::Document& object);
    void onEventLevel(bool pay, int level, int usedHp, int usedGoldHp, int usedVideoHp, bool fbUser);
    void onEventAdAction(const std::string& action, const std::string& adType, bool pay, int adId, int level);
    void onEventStart(bool pay);
    void onEventAction(const std::string& action, bool pay);

    std::string getAppId() const { return identity_.get().appId; }
    /// The major version in three digits.
    std::string getAppVersion() const { return identity_.get().appVersion; }
    std::string getCountryCode() const { return identity_.get().countryCode; }
    static double getTimeSinceEpoch();

private:
    struct Identity {
        bool started = false;
        std::string appId;
        std::string appVersion;
        std::string countryCode;
    };
    enum class Phase { Idle, Loading, Posting, Waiting };
    enum class Answer { Accepted, Refused, Failed };

    void initDB();
    void writeCommonData(StaData& body) const;
    void addEvent(const char* path, const StaData& members);
    void checkDB();
    bool load(Database::Key after, std::vector<StaDBData>& rows);
    void sendEvent();
    void onResponse(Answer answer);
    void finishPass();
    void deleteDB(std::optional<Database::Key> newlyAccepted);
    void scheduleRetry();

    std::once_flag starting_;
    Guarded<Identity> identity_;

    // The worker's.
    Database database_;
    const Database::Statement insertStmt;
    const Database::Statement selectStmt;
    const Database::Statement deleteStmt;
    std::set<Database::Key> undeleted_;  ///< Accepted, but still in the file; never posted twice.

    // The main thread's.
    Phase phase_ = Phase::Idle;
    std::vector<StaDBData> pending;
    std::vector<Answer> answers_;  ///< To the first rows of `pending`.
    Database::Key loadAfter_ = 0;  ///< Lets later rows pass those that the server keeps refusing.
};

}  // namespace tollan
