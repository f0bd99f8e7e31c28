/*
 * Converts between the kinds a Value can hold, so that callers can read one without checking its
 * type first. The number readings go through asDouble, as does asBool for all but text. A reading
 * that makes no sense gives 0, false or something empty instead of an error, and failed look-ups
 * return references to shared empty objects.
 */
#include "Engine/Storage/Value.h"

#include <charconv>
#include <climits>

namespace engine {
namespace {

// from_chars, unlike strtod, does not follow the locale that a Java side may have set.
double leadingNumber(std::string_view text) {
    // from_chars takes neither leading blanks nor a plus sign, so they are skipped; min covers a
    // text of nothing else, where the search gives npos.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // "inf" and "nan" do parse, and become 0 here; where nothing parses, number is still 0.
    return std::isfinite(number) ? number : 0;
}

std::string shortestText(double number) {
    std::array<char, 32> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

// Never destroyed: the game's singletons may read values at exit.
template <class T>
const T& empty() {
    static const T* instance = new T;
    return *instance;
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : data_(value) {}
Value::Value(int value) : data_(value) {}
Value::Value(double value) : data_(value) {}
// Without this overload a literal would become a bool, the conversion that a pointer prefers to
// std::string.
Value::Value(const char* text) : data_(std::string(text ? text : "")) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(ValueVector items) : data_(std::move(items)) {}
Value::Value(ValueMap entries) : data_(std::move(entries)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::asBool() const {
    if (auto* text = std::get_if<std::string>(&data_)) return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Value::asInt() const {
    const double number = asDouble();
    // Casting a number outside int's range is undefined, so 3e9 is first clamped to 2147483647;
    // NaN would slip through the clamp.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    // type() is the variant's index, so Type must keep the order of data_'s alternatives, or
    // std::get throws.
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(data_);
        case Type::Int:
            return std::get<int>(data_);
        case Type::Real:
            return std::get<double>(data_);
        case Type::String:
            return leadingNumber(std::get<std::string>(data_));
        default:
            return 0;
    }
}

std::string Value::asString() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(data_) ? "true" : "false";
        case Type::Int:
            return std::to_string(std::get<int>(data_));
        case Type::Real:
            return shortestText(std::get<double>(data_));
        case Type::String:
            return std::get<std::string>(data_);
        default:
            return "";
    }
}

const ValueVector& Value::asVector() const {
    return type() == Type::Vector ? std::get<ValueVector>(data_) : empty<ValueVector>();
}

const ValueMap& Value::asMap() const {
    return type() == Type::Map ? std::get<ValueMap>(data_) : empty<ValueMap>();
}

const Value& Value::operator[](std::string_view key) const {
    return valueAt(asMap(), key);
}

bool Value::operator==(const Value& other) const {
    // The kinds must match too: an Int 1 and a Real 1.0 differ.
    return data_ == other.data_;
}

const Value& valueAt(const ValueMap& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? empty<Value>() : found->second;
}

}  // namespace engine
