// One line declares a field of a record: its type, its member, its getter and setter, and its default if it has one.
#pragma once

/// For a public section, which goes on after it.
#define TOLLAN_FIELD(Type, member, getter, setter, ...) \
protected:                                              \
    Type member{__VA_ARGS__};                           \
                                                        \
public:                                                 \
    const Type& getter() const {                        \
        return member;                                  \
    }                                                   \
    void setter(const Type& value) {                    \
        member = value;                                 \
    }

/// The same, with a virtual getter and setter, for a record whose reading a derived class may watch or steer.
#define TOLLAN_VIRTUAL_FIELD(Type, member, getter, setter, ...) \
protected:                                                      \
    Type member{__VA_ARGS__};                                   \
                                                                \
public:                                                         \
    virtual const Type& getter() const {                        \
        return member;                                          \
    }                                                           \
    virtual void setter(const Type& value) {                    \
        member = value;                                         \
    }

/// The same for a field that threads share (see Guarded); its getter gives a copy.
#define TOLLAN_SHARED_FIELD(Type, member, getter, setter) \
private:                                                  \
    Guarded<Type> member;                                 \
                                                          \
public:                                                   \
    Type getter() const {                                 \
        return member.get();                              \
    }                                                     \
    void setter(Type value) {                             \
        member.set(std::move(value));                     \
    }
