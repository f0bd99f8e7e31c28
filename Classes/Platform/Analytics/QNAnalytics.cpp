/*
 * Reports what happens in the game along two routes: static calls to a Java analytics class, and a
 * native tracker that deals in ad tokens, places and levels. General events can go to the Java
 * class, to a logger or to both, as their flags say. The only state kept here is the function that
 * tells the current level.
 */
#include "Platform/Analytics/QNAnalytics.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Jni/Call.h"
#include "Platform/Bridge/JavaBridge.h"
#include "Sdk/Analytics/KelbraSta.h"

namespace {

// JNI class names are written with slashes, and this one must match the Java class exactly, as
// every call to the kit looks it up by this text.
constexpr const char* kAnalyticsKit = "com/lumora/kelbra/desktop/AnalyticsKit";

std::function<int()> levelGetter;

tollan::KelbraSta& tracker() {
    return *tollan::KelbraSta::getInstance();
}

// Every value is written as a JSON string, numbers too, as in {"ShowTime":"Back"}; no parameters
// give {}. The result is copied out before the local buffer goes away.
std::string toJson(const QNAnalytics::Parameters& parameters) {
    tnjson::StringBuffer text;
    tnjson::Writer writer(text);
    writer.StartObject();
    for (const auto& [key, value] : parameters) {
        writer.Key(key.c_str());
        writer.String(value.c_str());
    }
    writer.EndObject();
    return text.GetString();
}

}  // namespace

void QNAnalytics::onStart(const std::string& appId, const std::string& channel) {
    jni::call(kAnalyticsKit, "onStart", appId, channel);
}

void QNAnalytics::setLevel(int level) {
    jni::call(kAnalyticsKit, "setLevel", getTalkingDataDeviceIDJNI(), level);
}

void QNAnalytics::setGameServer(const std::string& server) {
    jni::call(kAnalyticsKit, "setGameServer", getTalkingDataDeviceIDJNI(), server);
}

void QNAnalytics::onMissionBegin(const std::string& id) {
    jni::call(kAnalyticsKit, "onMissionBegin", id);
}

void QNAnalytics::onMissionCompleted(const std::string& id) {
    jni::call(kAnalyticsKit, "onMissionCompleted", id);
}

void QNAnalytics::onMissionFailed(const std::string& id, const std::string& cause) {
    jni::call(kAnalyticsKit, "onMissionFailed", id, cause);
}

void QNAnalytics::onItemUse(const std::string& item, int count) {
    jni::call(kAnalyticsKit, "onItemUse", item, count);
}

// The two flags are tested separately, so one event can go both ways. The logger gets only the
// name; the parameters reach the kit alone.
void QNAnalytics::onEvent(const std::string& name, const Parameters& parameters, int flags) {
    if (flags & kToKit) jni::call(kAnalyticsKit, "onEvent", name, toJson(parameters));
    if (flags & kToLogger) flurryLogEventForCommonJNI(name.c_str());
}

// Returns a copy that can be called without a test, giving 0 until a getter is set. A copy fetched
// earlier doesn't follow a later setLevelGetter.
std::function<int()> QNAnalytics::getLevelGetter() {
    return levelGetter ? levelGetter : [] { return 0; };
}

void QNAnalytics::setLevelGetter(std::function<int()> getter) {
    levelGetter = std::move(getter);
}

std::string QNAnalytics::getToken(KelbraTrackConst place, int level) {
    return tracker().getToken(place, level);
}

void QNAnalytics::onAdShow(const std::string& token) {
    tracker().onAdShow(token);
}

void QNAnalytics::onAdClick(const std::string& token) {
    tracker().onAdClick(token);
}

void QNAnalytics::onShowBanner(const std::string& token, bool secondSlot) {
    tracker().onShowBanner(token, secondSlot);
}

void QNAnalytics::onBannerLoaded(const std::string& token, bool secondSlot) {
    tracker().onBannerLoaded(token, secondSlot);
}

// The caller doesn't say which slot was showing, so the hide is reported for both.
void QNAnalytics::onHideBanner() {
    tracker().onHideBanner(true);
    tracker().onHideBanner(false);
}

void QNAnalytics::onShowUI(KelbraTrackConst place, int level) {
    tracker().onShowUI(place, level);
}

void QNAnalytics::onClickUI(KelbraTrackConst place, int level) {
    tracker().onClickUI(place, level);
}

// Level events reach only the tracker and mission events only the kit, so reporting to both takes
// a call to each.
void QNAnalytics::onPlayLevel(int level) {
    tracker().onPlayLevel(level);
}

void QNAnalytics::onLevelEnd(int level, bool passed) {
    tracker().onLevelEnd(level, passed);
}
