/*
 * Looks values up in parsed JSON by pointer. The typed reads share one check that throws on a
 * missing key or a wrong type, while a plain lookup answers null. References and pointers handed
 * out lead into the parsed document, so it must outlive them.
 */
#include "Sdk/Network/JsonUtil.h"

#include <rapidjson/pointer.h>

#include <functional>

namespace tollan {
namespace {

using tnjson::Value;

// The test may be a member function or a lambda. Text at "/a" read as an int throws: Deserialize
// Error: "/a" value is not int.
template <class Test>
const Value& require(const std::string& key, const Value& root, const char* type, Test isOfType) {
    const Value* value = JsonUtil::find(key, root);
    if (value && std::invoke(isOfType, *value)) return *value;
    throw std::runtime_error("Deserialize Error: \"" + key + '"' +
                             (value ? std::string(" value is not ") + type : " is not found"));
}

}  // namespace

tnjson::Document JsonUtil::parse(const std::string& text) {
    tnjson::Document document;
    // The library's default parse, but iterative: parsed recursively, a reply nested a few hundred thousand deep
    // exhausted the stack and the game crashed.
    document.Parse<tnjson::kParseIterativeFlag>(text.c_str());
    return document;
}

const Value* JsonUtil::find(const std::string& key, const Value& root) {
    // "/user/name" goes down two levels; "user", without its slash, is not a valid pointer and
    // counts as not found.
    const tnjson::Pointer pointer(key.data(), key.size());
    return pointer.IsValid() ? pointer.Get(root) : nullptr;
}

std::string JsonUtil::stringValue(const std::string& key, const Value& root) {
    return textOf(require(key, root, "string", &Value::IsString));
}

bool JsonUtil::booleanValue(const std::string& key, const Value& root) {
    return require(key, root, "boolean", &Value::IsBool).GetBool();
}

int JsonUtil::intValue(const std::string& key, const Value& root) {
    return require(key, root, "int", &Value::IsInt).GetInt();
}

double JsonUtil::doubleValue(const std::string& key, const Value& root) {
    // The parser stores 3 as an integer and 3.5 as a double, so both are accepted; 3000000000 is
    // stored as neither an int nor a double and throws.
    return require(key, root, "double", [](const Value& value) { return value.IsDouble() || value.IsInt(); })
        .GetDouble();
}

const Value& JsonUtil::arrayValue(const std::string& key, const Value& root) {
    return require(key, root, "array", &Value::IsArray);
}

const Value& JsonUtil::objectValue(const std::string& key, const Value& root) {
    return require(key, root, "object", &Value::IsObject);
}

}  // namespace tollan
