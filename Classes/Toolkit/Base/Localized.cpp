/*
 * Chooses among three variants by device language; file names reuse that choice for their suffix.
 */
#include "Toolkit/Base/Localized.h"

#include "Engine/Platform/Platform.h"

using namespace engine;

namespace kb {

std::string localized(std::string english, std::string chinese, std::string japanese) {
    switch (platform::language()) {
        case Language::Chinese:
            return chinese;
        case Language::Japanese:
            return japanese;
        default:
            return english;
    }
}

std::string localizedFile(std::string file) {
    // "bg.png" becomes "bg_cn.png". Without a dot, the suffix goes at the end.
    return file.insert(std::min(file.rfind('.'), file.size()), localized("", "_cn", "_jp"));
}

}  // namespace kb
