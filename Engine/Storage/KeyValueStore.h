// Typed settings that outlive the process. Reads and writes are in memory; a flush saves all changes or none,
// and costs next to nothing when there are none.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "Engine/Storage/Value.h"

namespace engine {

class KeyValueStore {
public:
    /// Opens or makes the file. A damaged one (empty, over its size, or failing SQLite's check) is moved aside with one
    /// line and the store starts empty. Where nothing can be
    /// saved, that is logged once, what the file holds is still read, and changes last as long as the process.
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();

    /// A value stored as another kind is converted as `Value` does.
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool contains(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    /// False when the changes could not be saved; the next flush tries them again.
    bool flush();

    const std::string& path() const { return path_; }
    const ValueMap& values() const { return values_; }

private:
    class Database;

    void set(const std::string& key, Value value);
    void startAfresh(const std::string& fault);
    void reportUnsaved();

    std::string path_;
    std::unique_ptr<Database> database_;
    ValueMap values_;
    std::set<std::string> changed_;
};

/// The game's stored settings, "settings.db" in the writable directory; opened on first use and flushed at exit.
KeyValueStore& settings();

/// Flushes and closes the settings, so that their next use reads the writable directory anew.
void closeStores();

}  // namespace engine
