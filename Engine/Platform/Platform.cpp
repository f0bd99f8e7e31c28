/*
 * Answers questions about the device from one shared record, which is made on first use and takes
 * its language from the environment at that moment. A language set later replaces that one, and
 * message boxes go to the log and then to the presenter, if one is set.
 */
#include "Engine/Platform/Platform.h"

#include "Engine/Base/Log.h"

namespace engine::platform {
namespace {

// The default view, 540 pixels wide, stands for a screen 2.7 inches across.
constexpr int kDotsPerInch = 200;

constexpr std::pair<std::string_view, Language> kLanguageCodes[] = {
    {"en", Language::English}, {"zh", Language::Chinese}, {"fr", Language::French}, {"ja", Language::Japanese}};

Language localeLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty value, or one that starts with C such as "C.UTF-8", passes the choice to the
        // next variable. A locale outside the table gives `Other`; English is for when no variable
        // decides.
        if (value && *value && *value != 'C') return languageOf(value);
    }
    return Language::English;
}

struct Device {
    Language language = localeLanguage();
    MessageBoxPresenter presenter;
};

Device& device() {
    static auto* instance = new Device;
    return *instance;
}

}  // namespace

Language language() {
    return device().language;
}

void setLanguage(Language language) {
    device().language = language;
}

Language languageOf(std::string_view code) {
    for (const auto& [prefix, language] : kLanguageCodes) {
        // The code is cut at its first separator, so "zh_CN.UTF-8" is compared as "zh"; "ja" has
        // none and is compared whole. Case counts.
        if (code.substr(0, code.find_first_of("_-.")) == prefix) return language;
    }
    return Language::Other;
}

TargetPlatform target() {
    return TargetPlatform::Other;
}

int dotsPerInch() {
    return kDotsPerInch;
}

void showMessageBox(const std::string& text, const std::string& title) {
    log::info("message box \"%s\": %s", title.c_str(), text.c_str());
    if (device().presenter) device().presenter(text, title);
}

void setMessageBoxPresenter(MessageBoxPresenter presenter) {
    device().presenter = std::move(presenter);
}

}  // namespace engine::platform
