/*
 * Prints twice, first to measure the text and then into a string of that length.
 */
#include "Engine/Base/Format.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string formatList(const char* pattern, va_list arguments) {
    va_list measuring;
    // Measuring uses up its list, so it takes a copy and leaves the original for writing.
    va_copy(measuring, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, measuring), 0), '\0');
    va_end(measuring);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

}  // namespace engine
