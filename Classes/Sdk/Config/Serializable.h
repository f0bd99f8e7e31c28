// The base of every record that the SDK sends, receives or stores. A record lists its JSON members once, in `describe`,
// and that one list both writes and reads it.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Sdk/Network/Field.h"
#include "Sdk/Network/Types.h"

namespace tollan {

class Fields;

class Serializable {
public:
    /// Compact JSON; empty for a record that is only read, and after a failure.
    virtual std::string serialize() const;
    /// Whether the record is usable. A failure is reported once and ends the reading; what was read before it stays.
    virtual bool deserialize(const std::string& text);

    virtual void describe(Fields&) {}
    const char* recordName() const { return recordName_; }

protected:
    enum class Use { Neither, Read, Write, ReadAndWrite };

    /// The name is the one under which failures are reported.
    Serializable(const char* name, Use use) : recordName_(name), use_(use) {}
    ~Serializable() = default;

private:
    const char* recordName_;
    Use use_;
};

/// What a record describes itself to: a writer of JSON or a reader.
class Fields {
public:
    /// The name of a list that is the whole document.
    static constexpr const char* kRoot = "";
    using Setting = std::variant<bool, float, std::string>;

    virtual bool reading() const = 0;

    virtual void member(const char* name, std::string& value) = 0;
    virtual void member(const char* name, bool& value) = 0;
    virtual void member(const char* name, int& value) = 0;
    virtual void member(const char* name, double& value) = 0;
    void member(const char* name, float& value);
    void member(const char* name, DeviceType& value);
    void member(const char* name, Platform& value);
    void member(const char* name, DeviceDirection& value);
    void member(const char* name, Mode& value);
    void member(const char* name, StartFullShowMode& value);
    void member(const char* name, Language& value);
    void member(const char* name, FrameType& value);
    void member(const char* name, StoreJumpAction& value);

    /// A member whose value on the wire is of another kind than the field.
    template <class Wire, class T, class FromWire>
    void converted(const char* name, T& value, Wire wire, FromWire fromWire) {
        member(name, wire);
        if (reading()) value = static_cast<T>(fromWire(wire));
    }

    /// A text that is left out when empty, and need not be there.
    void unlessEmpty(const char* name, std::string& value);

    /// Reading appends the elements that can be read; when there are some and none can, the record is unusable.
    template <class Record>
    void list(const char* name, std::vector<Record>& records) {
        std::vector<Serializable*> all;
        for (Record& record : records) all.push_back(&record);
        elements(name, all, [&](const ReadInto& readInto) {
            if (Record record; readInto(record)) records.push_back(std::move(record));
        });
    }

    /// Members whose failure is reported without ending the reading.
    virtual void tolerant(const std::function<void()>& members) { members(); }
    /// Members of a nested object.
    virtual void object(const char* name, const std::function<void(Fields&)>& members) = 0;
    /// Reading only: an object of freely named booleans, numbers and texts.
    virtual void freeMembers(const char*, const std::function<void(const std::string&, const Setting&)>&) {}
    /// Reading only: a document with an "err" member is the server's refusal.
    virtual void endOnServerError() {}

protected:
    using ReadInto = std::function<bool(Serializable&)>;

    ~Fields() = default;
    virtual bool has(const char* name) const = 0;
    virtual void elements(const char* name, const std::vector<Serializable*>& toWrite,
                          const std::function<void(const ReadInto&)>& onElement) = 0;
};

}  // namespace tollan
