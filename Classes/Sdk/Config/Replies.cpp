/*
 * Reads server replies into records. A group reply names the members it carries, and
 * `describeMember` maps them to JSON names and wire forms; the values then go down to the apps
 * through `handDown`, so they must be read before the list is walked. The two configuration files
 * are read differently: one through a fresh record, the other as a list that is the whole
 * document.
 */
#include "Sdk/Config/Replies.h"

#include <algorithm>
#include <climits>

#include "Sdk/Network/JsonUtil.h"

namespace tollan {
namespace {

// The clamp comes before the multiplication, so an extreme number cannot overflow: 120 gives 7200,
// and anything above 35791394 gives 2147483640.
int minutesToSeconds(int minutes) {
    return std::clamp(minutes, INT_MIN / 60, INT_MAX / 60) * 60;
}

double millisecondsToSeconds(double milliseconds) {
    return milliseconds / 1000;
}

template <class T>
using Getter = const T& (GroupValues::*)() const;
template <class T>
using Setter = void (GroupValues::*)(const T&);

/// A member read from its wire form, taken through the record's own getter and setter.
template <class T, class Wire, class FromWire>
void convertedThrough(Fields& fields, GroupValues& group, const char* name, Getter<T> get, Setter<T> set, Wire wire,
                      FromWire fromWire) {
    // The field's own value is the starting point. `wire` mainly fixes the JSON type to ask for; a
    // reader overwrites what it holds.
    T value = (group.*get)();
    fields.converted(name, value, wire, fromWire);
    if (fields.reading()) (group.*set)(value);
}

template <class T>
void through(Fields& fields, GroupValues& group, const char* name, Getter<T> get, Setter<T> set) {
    T value = (group.*get)();
    fields.member(name, value);
    if (fields.reading()) (group.*set)(value);
}

}  // namespace

void GroupValues::describeMember(Fields& fields, Member member) {
    using G = GroupValues;
    switch (member) {
        case Time:
            return through(fields, *this, "time", &G::getTime, &G::setTime);
        case Method:
            return through(fields, *this, "method", &G::getMethod, &G::setMethod);
        case Frame:
            return through(fields, *this, "frame", &G::getFrame, &G::setFrame);
        case Cache:
            return through(fields, *this, "cache", &G::getCache, &G::setCache);
        case SwitchTime:
            return through(fields, *this, "stickee_time", &G::getSwitchTime, &G::setSwitchTime);
        case ShowClose:
            // The wire carries a number, and the cast to bool in `converted` makes any nonzero one
            // true.
            return convertedThrough(fields, *this, "stickee_close", &G::getShowClose, &G::setShowClose, int(),
                                    std::identity());
        case RestartInterval:
            return convertedThrough(fields, *this, "time_interval", &G::getRestartInterval, &G::setRestartInterval,
                                    int(), minutesToSeconds);
        case TrackInterval:
            return through(fields, *this, "merge_interval", &G::getTrackInterval, &G::setTrackInterval);
        case Delay:
            // 1500 on the wire becomes 1.5 seconds. It is read as a double and narrowed to the
            // float field afterwards.
            return convertedThrough(fields, *this, "full_delay_time", &G::getStartFullDelayTime,
                                    &G::setStartFullDelayTime, double(), millisecondsToSeconds);
        case Jump:
            return through(fields, *this, "ios_jump_mode", &G::getStoreJumpAction, &G::setStoreJumpAction);
        case ShowMode:
            return through(fields, *this, "full_show_mode", &G::getStartFullShowMode, &G::setStartFullShowMode);
    }
}

// Overload resolution picks this for screen items; a kind without an overload of its own takes the
// `PromotedApp` one and gets the jump action alone.
void GroupValues::handDown(AppScreenItem& app) const {
    app.setStoreJumpAction(getStoreJumpAction());
    app.setFrame(getFrame());
    app.setStartFullDelayTime(getStartFullDelayTime());
}

void GroupValues::handDown(AppStickeeItem& app) const {
    app.setStoreJumpAction(getStoreJumpAction());
    app.setShowClose(getShowClose());
}

bool RespondItemAppConfig::deserialize(const std::string& text) {
    // Reading into a new record keeps values of the configuration held so far from mixing with the
    // new ones.
    AppConfigItem fresh;
    const bool parsed = fresh.deserialize(text);
    // Stored even when the parse failed, so callers must look at the result before using the item.
    setAppConfigItem(fresh);
    // A body that is a bare number, text or list holds no configuration. Taken as one, it replaced a good saved copy
    // and every switch fell back to its default, so it is a failed request and the configuration held stands.
    return parsed && JsonUtil::parse(text).IsObject();
}

void RespondItemLocalCB::describe(Fields& fields) {
    std::vector<LocalCBItem> accepted;
    fields.list(Fields::kRoot, accepted);
    int place = 0;
    // Places count accepted elements from 1: if the second of three cannot be read, the first gets
    // 1 and the third gets 2. They settle ties in the order of display.
    for (LocalCBItem& item : accepted) item.setSafeIndex(++place);
    // New items join those already held, so reading twice into one record adds up.
    std::vector<LocalCBItem> items = getLocalCBItems();
    items.insert(items.end(), accepted.begin(), accepted.end());
    setLocalCBItems(items);
}

}  // namespace tollan
