// The SDK's enums, and the words that stand for them in requests, replies and stored rows.
#pragma once

#include <string_view>

namespace tollan {

enum class DeviceType { Undefine, IPhone, IPad, Android };
enum class Platform { None, AppStore, GooglePlay, H5 };
enum class DeviceDirection { Portrait, Landscape };
enum class Mode { Screen, ScreenFull, Stickee, Popup, Banner, More };
enum class StartFullShowMode { Once, Always };
enum class Language { Chinese, Japanese, English, Other };

// These two travel as plain numbers; any value passes through.
enum class FrameType : int { Plain = 0, StartInterstitial = 4 };
enum class StoreJumpAction : int { InApp = 0, OpenStore = 1 };

/// Words are compared exactly. An unknown word or value gives its enum's fallback, never a failure.
struct TypeConvert {
    static const char* toString(DeviceType value);
    static const char* toString(Platform value);
    static const char* toString(DeviceDirection value);
    static const char* toString(Mode value);
    static const char* toString(StartFullShowMode value);
    static const char* toString(Language value);

    static DeviceType toDeviceType(std::string_view word);
    static Platform toPlatform(std::string_view word);
    static DeviceDirection toDeviceDirection(std::string_view word);
    static Mode toMode(std::string_view word);
    static StartFullShowMode toStartFullShowMode(std::string_view word);
    static Language toLanguage(std::string_view word);

    static int toInt(FrameType value) { return static_cast<int>(value); }
    static int toInt(StoreJumpAction value) { return static_cast<int>(value); }
    static FrameType toFrameType(int number) { return static_cast<FrameType>(number); }
    static StoreJumpAction toStoreJumpAction(int number) { return static_cast<StoreJumpAction>(number); }
};

struct Console {
    /// The SDK's debug line. It writes nothing; failures reach the app through Error.
    [[gnu::format(printf, 1, 2)]] static void log(const char*, ...) {}
    /// A line for whoever reads the app's log, on standard error: something outside that the SDK has refused.
    [[gnu::format(printf, 1, 2)]] static void warn(const char* format, ...);
};

}  // namespace tollan
