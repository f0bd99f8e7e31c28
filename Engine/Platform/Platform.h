// What the game may ask about the device that it runs on, and the device's message box.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The numbers are those of the game's language tables.
enum class Language { English = 0, Chinese = 1, French = 2, Japanese = 9, Other = 99 };

enum class TargetPlatform { Other, IPhone, IPad };

namespace platform {

/// The language that was set, else that of the user's locale.
Language language();
void setLanguage(Language language);
/// The language of a code such as "ja" or "zh_CN.UTF-8".
Language languageOf(std::string_view code);

TargetPlatform target();

/// Pixels of the view to an inch of a hand-held screen; always positive.
int dotsPerInch();

/// Tells the player something and returns at once. With no presenter the message only goes to the log.
void showMessageBox(const std::string& text, const std::string& title);
using MessageBoxPresenter = std::function<void(const std::string& text, const std::string& title)>;
void setMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace platform
}  // namespace engine
