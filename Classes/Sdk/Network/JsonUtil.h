// Typed reads of parsed JSON by JSON pointer. Include it from source files only: it brings RapidJSON along.
#pragma once

#include <rapidjson/document.h>

#include <stdexcept>
#include <string>

namespace tollan {

/// The typed reads throw `std::runtime_error` when the key is missing or its value is of another type.
struct JsonUtil {
    /// Text that is not JSON gives a null root. Nesting of any depth is safe.
    static tnjson::Document parse(const std::string& text);

    static const tnjson::Value* find(const std::string& key, const tnjson::Value& root);
    static bool contains(const std::string& key, const tnjson::Value& root) { return find(key, root) != nullptr; }

    static std::string stringValue(const std::string& key, const tnjson::Value& root);
    static bool booleanValue(const std::string& key, const tnjson::Value& root);
    static int intValue(const std::string& key, const tnjson::Value& root);
    /// An integer counts only when it fits an int.
    static double doubleValue(const std::string& key, const tnjson::Value& root);
    static const tnjson::Value& arrayValue(const std::string& key, const tnjson::Value& root);
    static const tnjson::Value& objectValue(const std::string& key, const tnjson::Value& root);

    static std::string textOf(const tnjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }
};

}  // namespace tollan
