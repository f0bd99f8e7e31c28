/*
 * Passes questions about the device and the app to the Java side, and answers the cache path from
 * the engine's writable directory. Texts go down as C strings that their owners keep alive during
 * the call. Remote notifications travel the other way: the native entry point queues them, and
 * they are posted here to the game's listeners.
 */
#include "Platform/Facades/QNApplication.h"

#include "Engine/Engine.h"
#include "Platform/Bridge/JavaBridge.h"

std::string QNApplication::getCountryCode() {
    return currentCountryCodeJNI();
}

std::string QNApplication::getLanguageCode() {
    return currentLanguageCodeJNI();
}

std::string QNApplication::getDeviceID() {
    return getDeviceIDJNI();
}

std::string QNApplication::getDeviceMac() {
    return getDeviceMacJNI();
}

std::string QNApplication::getDeviceName() {
    return getDeviceNameJNI();
}

std::string QNApplication::getAppID() {
    return getAppIDJNI();
}

std::string QNApplication::getAppVersion() {
    return getAppVersionJNI();
}

std::string QNApplication::cachePath() {
    return engine::files::writablePath();
}

// The second argument has no effect: both values open the URL in the same way.
void QNApplication::openURL(const std::string& url, bool) {
    openURLJNI(url.c_str());
}

std::int64_t QNApplication::boundsOfTexts(const std::string& text, const std::string& font, float size, float width,
                                          float height) {
    return boundsOfTextsJNI(text.c_str(), font.c_str(), size, width, height);
}

void QNApplication::didReceiveRemoteNotification(const char* content, const char* key) {
    if (!content) return;
    engine::ValueMap notification{{"QNAPPLICATION_NOTIFICATION_CONTENT", content}};
    // Without a key the entry is absent, not empty, so listeners can tell the two apart.
    if (key) notification["QNAPPLICATION_NOTIFICATION_KEY"] = key;
    engine::director().notifications().post("QNAPPLICATION_NOTIFICATION", notification);
}
