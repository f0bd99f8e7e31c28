// One value of the stored settings: its key, and what it reads as until it is written.
#pragma once

#include <string>
#include <type_traits>

#include "Engine/Storage/KeyValueStore.h"

template <class T>
struct Stored {
    std::string key;
    T fallback{};

    T get() const {
        if constexpr (std::is_same_v<T, bool>) return engine::settings().getBool(key, fallback);
        if constexpr (std::is_same_v<T, int>) return engine::settings().getInt(key, fallback);
        if constexpr (std::is_same_v<T, float>) return engine::settings().getFloat(key, fallback);
        if constexpr (std::is_same_v<T, std::string>) return engine::settings().getString(key, fallback);
    }

    /// Writes without flushing.
    void put(const T& value) const {
        if constexpr (std::is_same_v<T, bool>) engine::settings().setBool(key, value);
        if constexpr (std::is_same_v<T, int>) engine::settings().setInt(key, value);
        if constexpr (std::is_same_v<T, float>) engine::settings().setFloat(key, value);
        if constexpr (std::is_same_v<T, std::string>) engine::settings().setString(key, value);
    }

    void set(const T& value) const {
        put(value);
        engine::settings().flush();
    }

    void add(T amount) const { set(get() + amount); }

    /// False, and nothing changes, when there is not that much.
    bool spend(T amount) const {
        if (get() < amount) return false;
        add(-amount);
        return true;
    }

    /// The value of one place or entry, whose number stands in front of the key.
    Stored of(int number) const { return {std::to_string(number) + key, fallback}; }
};
