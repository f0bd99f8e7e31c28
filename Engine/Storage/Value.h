// A value of any of the kinds that tables, value lists and settings hold, readable as any other kind.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

class Value {
public:
    enum class Type { Null, Bool, Int, Real, String, Vector, Map };

    Value();
    Value(bool value);
    Value(int value);
    Value(double value);
    Value(const char* text);
    Value(std::string text);
    Value(ValueVector items);
    Value(ValueMap entries);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }

    /// A text is true unless it is "", "0" or "false".
    bool asBool() const;
    /// A text gives the number that it starts with, else 0. A real is cut towards 0; the range of int is kept.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    /// Null, vectors and maps give "".
    std::string asString() const;
    /// Empty when the value is of another kind.
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// A map's entry; a null value when there is none or this is no map, so that look-ups can be chained.
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueVector, ValueMap> data_;
};

/// A map's entry; a null value when there is none.
const Value& valueAt(const ValueMap& map, std::string_view key);

}  // namespace engine
