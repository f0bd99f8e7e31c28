// Texts cross to and from Java as UTF-16: JNI's own "UTF" functions speak a dialect that breaks on emoji.
#pragma once

#include <string>
#include <string_view>

namespace jni {

/// Honours and drops a byte order mark. An unpaired surrogate makes the whole result empty.
std::string toUtf8(std::u16string units);

/// Bytes that are not UTF-8 become U+FFFD.
std::u16string toUtf16(std::string_view text);

}  // namespace jni
