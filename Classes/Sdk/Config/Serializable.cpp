/*
 * Turns records into JSON and back by handing their `describe` either a writer or a reader.
 * `serialize` collects the text in one buffer and drops it whole if a number could not be written.
 * `deserialize` walks a parsed document; a failure is thrown out of `describe` and caught in
 * `FieldReader::read`, which reports it and returns false. List elements go through `read` again
 * with readers of their own, so a bad one does not end the list. Enums and floats are mapped to
 * the basic wire kinds at the end.
 */
#include "Sdk/Config/Serializable.h"

#include <rapidjson/writer.h>

#include <cmath>
#include <optional>

#include "Sdk/Network/Error.h"
#include "Sdk/Network/JsonUtil.h"

namespace tollan {
namespace {

using tnjson::Value;

class FieldWriter final : public Fields {
public:
    /// Nothing when a value cannot be written.
    std::optional<std::string> write(Serializable& record) {
        // The record must describe itself first, since that decides whether the root is a list. A
        // record without members still gets its braces here and comes out as {}.
        record.describe(*this);
        if (!isList_) {
            open();
            writer_.EndObject();
        }
        return succeeded_ ? std::optional<std::string>(buffer_.GetString()) : std::nullopt;
    }

    bool reading() const override { return false; }
    void member(const char* name, std::string& value) override {
        // The length is passed along, so a zero byte inside the text does not cut it short.
        key(name).String(value.data(), static_cast<tnjson::SizeType>(value.size()));
    }
    void member(const char* name, bool& value) override { key(name).Bool(value); }
    void member(const char* name, int& value) override { key(name).Int(value); }
    // The writer refuses NaN and infinity. The flag stays false from then on, and `write` gives up
    // the whole text.
    void member(const char* name, double& value) override { succeeded_ &= key(name).Double(value); }

    void object(const char* name, const std::function<void(Fields&)>& members) override {
        key(name).StartObject();
        members(*this);
        writer_.EndObject();
    }

private:
    using Writer = tnjson::Writer<tnjson::StringBuffer>;

    // `unlessEmpty` asks this of a reader only, so the answer has no effect on writing.
    bool has(const char*) const override { return false; }

    void elements(const char* name, const std::vector<Serializable*>& records,
                  const std::function<void(const ReadInto&)>&) override {
        // A root list marks the root as opened, or the first key of an element would start a
        // second object. Such a list must be the one thing its record describes.
        if (!*name) isList_ = opened_ = true;
        (*name ? key(name) : writer_).StartArray();
        for (Serializable* record : records) {
            writer_.StartObject();
            // Elements are described straight into this writer, not through `serialize`, so their
            // own `Use` is not consulted.
            record->describe(*this);
            writer_.EndObject();
        }
        writer_.EndArray();
    }

    // The root is opened late: only the first member tells whether it is an object or a list.
    void open() {
        if (!opened_) writer_.StartObject();
        opened_ = true;
    }

    Writer& key(const char* name) {
        open();
        writer_.Key(name);
        return writer_;
    }

    // Declared before the writer, which is built on it.
    tnjson::StringBuffer buffer_;
    Writer writer_{buffer_};
    bool opened_ = false;
    bool isList_ = false;
    bool succeeded_ = true;
};

/// A setting is a float: a number beyond this, in either direction, is of another kind.
constexpr double kLargestSetting = 3.4028234e38;

// Deliberately no `runtime_error`: `tolerant` lets it pass, so a refusal ends the reading even
// from inside a tolerant block.
struct ServerRefusal {
    std::string reason;
};

class FieldReader final : public Fields {
public:
    static bool read(Serializable& record, const Value& root) {
        FieldReader reader(record.recordName(), root);
        try {
            // This also turns down a null among the elements of a list, while its neighbours are
            // still read.
            if (root.IsNull()) throw std::runtime_error("Deserialize Error: json result is null.");
            record.describe(reader);
            // False here means that a list had elements and none was accepted; nothing was thrown.
            return reader.usable_;
        } catch (const std::runtime_error& failure) {
            reader.report(failure.what());
        } catch (const ServerRefusal& refusal) {
            Error::handleError(Error::ServerReturnError, record.recordName(), refusal.reason);
        }
        return false;
    }

    bool reading() const override { return true; }
    void member(const char* name, std::string& value) override { value = JsonUtil::stringValue(pointer(name), root_); }
    void member(const char* name, bool& value) override { value = JsonUtil::booleanValue(pointer(name), root_); }
    void member(const char* name, int& value) override { value = JsonUtil::intValue(pointer(name), root_); }
    void member(const char* name, double& value) override { value = JsonUtil::doubleValue(pointer(name), root_); }

    // The first failure skips the rest of this block, and reading goes on after it. Members that
    // should fail independently need blocks of their own.
    void tolerant(const std::function<void()>& members) override {
        try {
            members();
        } catch (const std::runtime_error& failure) {
            report(failure.what());
        }
    }

    void object(const char* name, const std::function<void(Fields&)>& members) override {
        // The nested reader reports under the same record name. Nothing is caught here, so a
        // failure inside ends the enclosing record too, unless a tolerant block surrounds it.
        FieldReader nested(recordName_, JsonUtil::objectValue(pointer(name), root_));
        members(nested);
    }

    void freeMembers(const char* name, const std::function<void(const std::string&, const Setting&)>& take) override {
        for (const auto& entry : JsonUtil::objectValue(pointer(name), root_).GetObject()) {
            const std::string key = JsonUtil::textOf(entry.name);
            if (const std::optional<Setting> setting = settingOf(entry.value)) {
                take(key, *setting);
            } else {
                // An entry of another kind, such as a list or null, is reported and passed over;
                // the remaining entries are still taken.
                report("Deserialize Error: \"" + pointer(name) + "/" + key + "\" value is type is unknow");
            }
        }
    }

    void endOnServerError() override {
        // Has to be described before the other members, or a refusal that lacks them would be
        // reported as a JSON failure. An "err" of 5 gives the reason "Undefine", a text gives
        // itself.
        const Value* error = JsonUtil::find("/err", root_);
        if (error) throw ServerRefusal{error->IsString() ? JsonUtil::textOf(*error) : "Undefine"};
    }

private:
    FieldReader(const char* recordName, const Value& root) : recordName_(recordName), root_(root) {}

    // Builds a JSON pointer: "time" becomes "/time", and the empty name stays empty, which points
    // to the whole document.
    static std::string pointer(const char* name) { return *name ? std::string("/") + name : ""; }

    static std::optional<Setting> settingOf(const Value& value) {
        if (value.IsBool()) return value.GetBool();
        if (value.IsString()) return JsonUtil::textOf(value);
        // The bound keeps the cast within the range of a float, so 1e39 is no setting. A number
        // written without a fraction must fit an int.
        if (value.IsInt() || (value.IsDouble() && std::abs(value.GetDouble()) <= kLargestSetting))
            return static_cast<float>(value.GetDouble());
        return std::nullopt;
    }

    bool has(const char* name) const override { return JsonUtil::contains(pointer(name), root_); }

    void elements(const char* name, const std::vector<Serializable*>&,
                  const std::function<void(const ReadInto&)>& onElement) override {
        // A list that is the whole document has no pointer to name, so its failure names the root.
        if (!*name && !root_.IsArray()) throw std::runtime_error("Deserialize Error: root value is not array");
        const Value& array = JsonUtil::arrayValue(pointer(name), root_);
        // An empty list is usable. Otherwise one accepted element is enough: bad, good, bad gives
        // true, and two bad ones give false.
        usable_ = array.Empty();
        for (const Value& element : array.GetArray()) {
            // `Fields::list` makes the record, has it filled through this callback and appends it
            // only when the answer is true.
            onElement([&](Serializable& record) {
                const bool accepted = read(record, element);
                usable_ |= accepted;
                return accepted;
            });
        }
    }

    void report(const std::string& reason) const { Error::handleError(Error::JsonError, recordName_, reason); }

    const char* recordName_;
    const Value& root_;
    // Stays true for a record that describes no list.
    bool usable_ = true;
};

template <class Enum>
void word(Fields& fields, const char* name, Enum& value, Enum (*fromWord)(std::string_view)) {
    // The word is made a `std::string` so that `converted` picks the text member. Reading replaces
    // it and passes it to `fromWord`.
    fields.converted(name, value, std::string(TypeConvert::toString(value)), fromWord);
}

}  // namespace

std::string Serializable::serialize() const {
    // An empty result without a report: the record is not meant to be written.
    if (use_ != Use::Write && use_ != Use::ReadAndWrite) return {};
    // One `describe` serves both directions; a writer changes nothing.
    const std::optional<std::string> text = FieldWriter().write(const_cast<Serializable&>(*this));
    if (!text) Error::handleError(Error::JsonError, recordName_, "Serialize Error");
    return text.value_or("");
}

bool Serializable::deserialize(const std::string& text) {
    // A record that is not read accepts any body, even one that is no JSON.
    if (use_ != Use::Read && use_ != Use::ReadAndWrite) return true;
    // The parsed document is a temporary that lives until `read` returns, which is as long as the
    // readers refer to it.
    return FieldReader::read(*this, JsonUtil::parse(text));
}

void Fields::member(const char* name, float& value) {
    // Widening to double is exact but shows the float's rounding: 0.1f is written as about
    // 0.10000000149. Reading narrows again.
    converted(name, value, double{value}, std::identity());
}

void Fields::member(const char* name, DeviceType& value) {
    word(*this, name, value, TypeConvert::toDeviceType);
}

void Fields::member(const char* name, Platform& value) {
    word(*this, name, value, TypeConvert::toPlatform);
}

void Fields::member(const char* name, DeviceDirection& value) {
    word(*this, name, value, TypeConvert::toDeviceDirection);
}

void Fields::member(const char* name, Mode& value) {
    word(*this, name, value, TypeConvert::toMode);
}

void Fields::member(const char* name, StartFullShowMode& value) {
    word(*this, name, value, TypeConvert::toStartFullShowMode);
}

void Fields::member(const char* name, Language& value) {
    word(*this, name, value, TypeConvert::toLanguage);
}

void Fields::member(const char* name, FrameType& value) {
    // Frame types and jump actions travel as numbers, unlike the enums above, which travel as
    // words.
    converted(name, value, TypeConvert::toInt(value), TypeConvert::toFrameType);
}

void Fields::member(const char* name, StoreJumpAction& value) {
    converted(name, value, TypeConvert::toInt(value), TypeConvert::toStoreJumpAction);
}

void Fields::unlessEmpty(const char* name, std::string& value) {
    // When reading, an absent member leaves the field as it was, while a present but empty text
    // overwrites it.
    if (reading() ? has(name) : !value.empty()) member(name, value);
}

}  // namespace tollan
