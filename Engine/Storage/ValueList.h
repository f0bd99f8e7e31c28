// Value-list files (".plist"): one value as XML, made of dict, key, array, string, integer, real, true and false.
#pragma once

#include "Engine/Storage/Value.h"

namespace engine {

/// The file's root value. A missing or damaged file gives a null value and one error line.
Value readValueList(const std::string& name);

/// Replaces the file at an absolute path in one step.
bool writeValueList(const std::string& path, const Value& root);

}  // namespace engine
