/*
 * Turns what happens in the game into analytics events for the `Sta` queue, and keeps the counters
 * behind them in the settings so that they outlast a launch. `start` opens the queue and counts
 * the launch, and that count decides whether the extra early-launch data is sent. `onConsume` adds
 * up what is spent in a level, and `onLevelEnd` later reports those sums. Stored flags keep news
 * such as a first pass from being sent twice. Public methods that read and then write a setting
 * hold the mutex meanwhile.
 */
#include "Sdk/Analytics/KelbraSta.h"

#include <rapidjson/document.h>

#include "Sdk/Analytics/Sta.h"
#include "Sdk/Config/AppConfig.h"
#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

// These names are stored on players' devices. Renaming one loses its value: with a new name for
// the launch count, the next launch would be reported as the first again.
constexpr const char* kPlaytimes = "sta_playtimes";
constexpr const char* kPay = "sta_pay";
constexpr const char* kConsume = "sta_consume";
constexpr const char* kLevelConsume = "sta_consume_level";
constexpr const char* kLevelPassed = "sta_level_passed";
constexpr const char* kLastPassed = "sta_last_passed";
constexpr const char* kVersion = "sta_version";
constexpr const char* kFirst_start = "sta_first_start";
constexpr const char* kSecond_start = "sta_second_start";
constexpr const char* kFB_user = "sta_fb_user";

constexpr const char* action_spread = "spread";
constexpr const char* action_heart = "heart";

/// The first two launches are reported in more detail than later ones.
struct EarlyLaunch {
    const char* version;
    const char* start;
    const char* level;
    const char* startSetting;
};
constexpr EarlyLaunch kEarlyLaunches[] = {
    {"first_version", "first_start", "first_level", kFirst_start},
    {"second_version", "second_start", "second_level", kSecond_start},
};

// `opens` counts from 1, the table from 0: launch 1 takes entry 0, launch 2 entry 1, and 0 or 3
// gives null.
const EarlyLaunch* earlyLaunch(int opens) {
    return opens >= 1 && opens <= std::ssize(kEarlyLaunches) ? &kEarlyLaunches[opens - 1] : nullptr;
}

std::string consumeKey(GameConsume kind) {
    return StringUtil::format("%s_%d", kConsume, static_cast<int>(kind));
}

// The level comes before the kind, the reverse of the parameters: kind 1 in level 12 gives
// "sta_consume_level_12_1".
std::string levelConsumeKey(GameConsume kind, int level) {
    return StringUtil::format("%s_%d_%d", kLevelConsume, level, static_cast<int>(kind));
}

std::string passedKey(int level) {
    return StringUtil::format("%s_%d", kLevelPassed, level);
}

/// A "/sta/data" object with the members in their order.
tnjson::Document dataObject(const StaData& members) {
    // Names and texts are copied into the object's own allocator, because `members` is often a
    // temporary that is gone before the object is used.
    tnjson::Document object(tnjson::kObjectType);
    auto& allocator = object.GetAllocator();
    for (const auto& [name, value] : members) {
        tnjson::Value json = std::visit(
            [&]<class T>(const T& held) {
                // Texts need the allocator for their copy. Other types go to the constructor for
                // their own type, so a bool stays true or false in the JSON and does not become a
                // number.
                if constexpr (std::is_same_v<T, std::string>)
                    return tnjson::Value(held.c_str(), held.size(), allocator);
                else
                    return tnjson::Value(held);
            },
            value);
        object.AddMember(tnjson::Value(name, allocator), json, allocator);
    }
    return object;
}

Sta& queue() {
    return *Sta::getInstance();
}

}  // namespace

void KelbraSta::start(const std::string& appId) {
    std::lock_guard lock(mutex_);
    // The queue has to be started before `onAppLaunch` puts the first events in it.
    queue().start(appId);
    onAppLaunch();
}

void KelbraSta::onAppLaunch() {
    // Raised and stored before anything is sent, so the first launch is number 1, and
    // `onLevelPassed` sees the same number for the rest of the run.
    const int opens = getAppOpenTimes() + 1;
    setAppOpenTimes(opens);
    if (AppConfig::getInstance()->getStaIsRetention()) queue().onEventStart(isPay());

    // Gathers all the news of a launch into one event. A first launch sends the version,
    // "first_version" and "first_start"; a second one with the same version sends "second_version"
    // and "second_start"; a third sends nothing.
    StaData news;
    const std::string version = queue().getAppVersion();
    if (settings().getStringForKey(kVersion) != version) {
        news.emplace_back("version", version);
        settings().setStringForKey(kVersion, version);
    }
    if (const EarlyLaunch* launch = earlyLaunch(opens)) {
        const double now = Sta::getTimeSinceEpoch();
        news.emplace_back(launch->version, version);
        news.emplace_back(launch->start, now);
        settings().setDoubleForKey(launch->startSetting, now);
    }
    if (!news.empty()) queue().onEventData(dataObject(news));
}

int KelbraSta::getAppOpenTimes() const {
    return settings().getIntegerForKey(kPlaytimes, 0);
}

void KelbraSta::setAppOpenTimes(int times) {
    settings().setIntegerForKey(kPlaytimes, times);
}

bool KelbraSta::isPay() const {
    return settings().getBoolForKey(kPay, false);
}

void KelbraSta::setIsPay(bool pay) {
    std::lock_guard lock(mutex_);
    // Only a change goes further, so repeated calls send nothing. A change back to false is stored
    // but not reported.
    if (pay == isPay()) return;
    settings().setBoolForKey(kPay, pay);
    if (pay) queue().onEventData(dataObject({{"pay", true}}));
}

void KelbraSta::onPay(float amount) {
    // Comes first, so that the "pay" news of a first payment is queued ahead of the amount.
    setIsPay(true);
    queue().onEventPay(amount);
}

// A real level is returned as it is. For `kNoLevel` it is the one after the last passed, 8 after
// 7, or the first level when none has been passed.
int KelbraSta::getLevelId(int level) const {
    if (level != kNoLevel) return level;
    const int passed = getPassedLevel();
    return passed == kNoLevel ? getFirstLevelId() : passed + 1;
}

int KelbraSta::getPassedLevel() const {
    return settings().getIntegerForKey(kLastPassed, kNoLevel);
}

bool KelbraSta::isLevelPassed(int level) const {
    return settings().getBoolForKey(passedKey(level), false);
}

void KelbraSta::onLevelEnd(int level, bool passed) {
    std::lock_guard lock(mutex_);
    levelId = kNoLevel;
    passed ? onLevelPassed(level) : onLevelLost(level);
}

void KelbraSta::onLevelPassed(int level) {
    // Read before the flag is set below, since both the news and the level event depend on it.
    const bool firstPass = !isLevelPassed(level);
    StaData news;
    if (firstPass) {
        news.emplace_back("max_level", level);
        settings().setBoolForKey(passedKey(level), true);
        settings().setIntegerForKey(kLastPassed, level);
    }
    // Not tied to a first pass: during the first two launches a replayed level is sent as well.
    if (const EarlyLaunch* launch = earlyLaunch(getAppOpenTimes())) news.emplace_back(launch->level, level);
    if (!news.empty()) queue().onEventData(dataObject(news));
    // The sums are final by now, as `onConsume` stops adding to a level once it is marked as
    // passed.
    if (firstPass && AppConfig::getInstance()->getStaIsPassedFalls()) {
        queue().onEventLevel(isPay(), level, usedInLevel(GameConsume::Hp, level),
                             usedInLevel(GameConsume::GoldHp, level), usedInLevel(GameConsume::VideoHp, level), false);
    }
}

void KelbraSta::onLevelLost(int level) {
    // Only losses at the player's frontier count: with level 7 passed last, a loss in 8 or 9 is
    // reported, while one in 5 is not, even if 5 was never passed.
    if (isLevelPassed(level) || !AppConfig::getInstance()->getStaIsLastFalls() || level < getLevelId(kNoLevel)) return;
    queue().onEventData(dataObject({{"last_lost_used_hp", usedInLevel(GameConsume::Hp, level)},
                                    {"last_lost_used_gold_hp", usedInLevel(GameConsume::GoldHp, level)},
                                    {"last_lost_used_video_hp", usedInLevel(GameConsume::VideoHp, level)}}));
}

float KelbraSta::getConsume(GameConsume kind) const {
    return settings().getFloatForKey(consumeKey(kind), 0);
}

void KelbraSta::setConsume(GameConsume kind, float amount) {
    settings().setFloatForKey(consumeKey(kind), amount);
}

float KelbraSta::getLevelConsume(GameConsume kind, int level) const {
    return settings().getFloatForKey(levelConsumeKey(kind, level), 0);
}

void KelbraSta::setLevelConsume(GameConsume kind, int level, float amount) {
    settings().setFloatForKey(levelConsumeKey(kind, level), amount);
}

void KelbraSta::onConsume(GameConsume kind, float amount, int level) {
    std::lock_guard lock(mutex_);
    const float total = getConsume(kind) + amount;
    setConsume(kind, total);
    // The overall total above always grows, but a level's own sum stops at its first pass, so
    // replays do not blur what passing it took.
    if (level != kNoLevel && !isLevelPassed(level)) setLevelConsume(kind, level, getLevelConsume(kind, level) + amount);
    // The total is kept as a float and sent as a whole number: 3.5 goes out as 3.
    if (kind == GameConsume::Hp) queue().onEventData(dataObject({{"play_num", static_cast<int>(total)}}));
}

void KelbraSta::onPage(const std::string& page) {
    // Pages matter only until a first level is passed; after that nothing is sent.
    if (getPassedLevel() == kNoLevel) queue().onEventData(dataObject({{"last_page_id", page}}));
}

bool KelbraSta::isFBLogin() const {
    return settings().getBoolForKey(kFB_user, false);
}

void KelbraSta::setFBLogin(bool loggedIn) {
    std::lock_guard lock(mutex_);
    // Unlike `setIsPay`, this reports changes in both directions, each one once.
    if (loggedIn == isFBLogin()) return;
    settings().setBoolForKey(kFB_user, loggedIn);
    queue().onEventData(dataObject({{"fb_user", loggedIn}}));
}

void KelbraSta::onFBSpread(const std::string& version) {
    StaData news{{"fb_spread_time", Sta::getTimeSinceEpoch()}};
    if (!version.empty()) news.emplace_back("fb_spread_version", version);
    queue().onEventData(dataObject(news));
}

void KelbraSta::onFBSendGives() {
    queue().onEventAction(action_heart, isPay());
}

void KelbraSta::onFBInvites() {
    queue().onEventAction(action_spread, isPay());
}

}  // namespace tollan
