#include "Sdk/Network/Types.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <span>

namespace tollan {
namespace {

// In the order of the enums' values.
constexpr const char* kDeviceTypes[] = {"undefine", "iPhone", "iPad", "android"};
constexpr const char* kPlatforms[] = {"", "appstore", "googleplay", "h5"};
constexpr const char* kDirections[] = {"v", "h"};
constexpr const char* kModes[] = {"screen", "screen_full", "stickee", "popup", "banner", "more"};
constexpr const char* kShowModes[] = {"once", "always"};
constexpr const char* kLanguages[] = {"zh", "ja", "en"};

using Words = std::span<const char* const>;

template <class Enum>
const char* wordOf(Enum value, Words words, Enum fallback = {}) {
    return words[static_cast<size_t>(static_cast<size_t>(value) < words.size() ? value : fallback)];
}

template <class Enum>
Enum valueOf(std::string_view word, Words words, Enum fallback = {}) {
    const auto found = std::find(words.begin(), words.end(), word);
    return found == words.end() ? fallback : static_cast<Enum>(found - words.begin());
}

}  // namespace

const char* TypeConvert::toString(DeviceType value) {
    return wordOf(value, kDeviceTypes);
}

const char* TypeConvert::toString(Platform value) {
    return wordOf(value, kPlatforms);
}

const char* TypeConvert::toString(DeviceDirection value) {
    return wordOf(value, kDirections);
}

const char* TypeConvert::toString(Mode value) {
    return wordOf(value, kModes, Mode::Stickee);
}

const char* TypeConvert::toString(StartFullShowMode value) {
    return wordOf(value, kShowModes);
}

const char* TypeConvert::toString(Language value) {
    return wordOf(value, kLanguages, Language::English);
}

DeviceType TypeConvert::toDeviceType(std::string_view word) {
    return valueOf<DeviceType>(word, kDeviceTypes);
}

Platform TypeConvert::toPlatform(std::string_view word) {
    return valueOf<Platform>(word, kPlatforms);
}

DeviceDirection TypeConvert::toDeviceDirection(std::string_view word) {
    return valueOf<DeviceDirection>(word, kDirections);
}

Mode TypeConvert::toMode(std::string_view word) {
    return valueOf(word, kModes, Mode::Stickee);
}

StartFullShowMode TypeConvert::toStartFullShowMode(std::string_view word) {
    return valueOf<StartFullShowMode>(word, kShowModes);
}

Language TypeConvert::toLanguage(std::string_view word) {
    return valueOf(word, kLanguages, Language::Other);
}

void Console::warn(const char* format, ...) {
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "tollan: %s\n", line);  // One call, so that lines of several threads never mix.
}

}  // namespace tollan
