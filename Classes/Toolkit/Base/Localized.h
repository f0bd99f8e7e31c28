// Picks a text or a picture by the device's language.
#pragma once

#include <string>

namespace kb {

/// The English one serves every language but Chinese and Japanese.
std::string localized(std::string english, std::string chinese, std::string japanese);

/// The file with "_cn" or "_jp" before its extension, or as it stands.
std::string localizedFile(std::string file);

}  // namespace kb
