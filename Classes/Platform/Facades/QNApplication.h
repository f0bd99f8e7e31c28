// Facts about the device and the app, and remote notifications.
#pragma once

#include <cstdint>
#include <string>

class QNApplication {
public:
    static std::string getCountryCode();
    static std::string getLanguageCode();
    static std::string getDeviceID();
    static std::string getDeviceMac();
    static std::string getDeviceName();
    static std::string getAppID();
    static std::string getAppVersion();
    static std::string cachePath();
    static void openURL(const std::string& url, bool inApp);
    static std::int64_t boundsOfTexts(const std::string& text, const std::string& font, float size, float width,
                                      float height);

    /// Posts "QNAPPLICATION_NOTIFICATION" with a ValueMap of the content and, unless it is null, the key.
    static void didReceiveRemoteNotification(const char* content, const char* key);
    static void didRegisterForRemoteNotificationsWithDeviceToken(const std::string&) {}
    static void setLocalNotification(const std::string&, const std::string&, int) {}
    static void cancelLocalNotification(int) {}
};
