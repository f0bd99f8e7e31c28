/*
 * Fills a string table from the file for the device's language and looks texts up in it. The
 * constructor loads the table, and resetLanguage clears it before reading, so no text of the
 * former language lingers.
 */
#include "AppShell/Utilities/VXLanguages.h"

#include "Engine/Engine.h"
#include "Sdk/Network/Singleton.h"
#include "Toolkit/Base/Localized.h"

using namespace engine;

namespace {

constexpr size_t kMaxEntryLength = 10239;

/// Cuts the text before the next `mark` off, and the mark with it.
std::string_view takeUntil(std::string_view& text, char mark) {
    const std::string_view piece = text.substr(0, text.find(mark));
    // Without a mark the piece is the whole text, and the minimum keeps the removal within bounds
    // and leaves the text empty.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

}  // namespace

VXLanguages* VXLanguages::curLanguages() {
    // The slot is never deleted, so it remains usable while other statics are destroyed at exit.
    static tollan::Slot<VXLanguages>* const slot = new tollan::Slot<VXLanguages>;
    return &slot->get();
}

std::string VXLanguages::valueForString(const std::string& key) const {
    const auto found = strings_.find(key);
    return found == strings_.end() || found->second.empty() ? key : found->second;
}

void VXLanguages::resetLanguage() {
    languageType_ = static_cast<int>(platform::language());
    strings_.clear();
    const std::string file = kb::localized("en.txt", "zh.txt", "jp.txt");
    std::string text = files::read(file).value_or("");
    if (text.empty() && file != "en.txt") text = files::read("en.txt").value_or("");
    parse(text);
}

void VXLanguages::parse(std::string_view text) {
    // Each round starts just after a key's opening quote and ends the entry at the next semicolon,
    // so a value can hold neither a semicolon nor a quote.
    for (takeUntil(text, '"'); !text.empty(); takeUntil(text, '"')) {
        std::string_view entry = takeUntil(text, ';').substr(0, kMaxEntryLength);
        const std::string key(takeUntil(entry, '"'));
        takeUntil(entry, '"');
        if (!key.empty() && !entry.empty()) strings_[key] = takeUntil(entry, '"');
    }
}
