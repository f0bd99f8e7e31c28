// The story's texts by key, in the device's language: English, Chinese or Japanese, and English for any other.
#pragma once

#include <map>
#include <string>

#include "Toolkit/Base/Singleton.h"

namespace kb {

class LanguageDataTable : public Singleton<LanguageDataTable> {
public:
    /// Adds the keys that are not known yet.
    void loadData();

    /// Empty for an unknown key.
    const std::string& GetLanguage(const std::string& key) const;

    static std::string FormatLanguageKey(const std::string& table, const std::string& column, int id);

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace kb
