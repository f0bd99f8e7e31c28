// The shell's string table for the device's language, read from entries of the form "key" = "value";
#pragma once

#include <map>
#include <string>

namespace tollan {
template <class T>
class Slot;
}

class VXLanguages {
public:
    static VXLanguages* curLanguages();

    /// The key itself when the table has no text for it.
    std::string valueForString(const std::string& key) const;
    std::string valueForFile(const std::string& name) const { return name; }
    int getLanguageType() const { return languageType_; }
    /// Reads the table of the current language anew; English stands in for one that is missing or empty.
    void resetLanguage();

private:
    friend class tollan::Slot<VXLanguages>;
    VXLanguages() { resetLanguage(); }
    void parse(std::string_view text);

    int languageType_ = 0;
    std::map<std::string, std::string> strings_;
};
