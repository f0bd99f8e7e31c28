#include "Engine/Storage/KeyValueStore.h"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

namespace engine {
namespace {

/// Far above what the game stores: a few hundred settings of a few bytes each.
constexpr int64_t kSettingsFileLimit = 64 << 20;

/// Why a file that exists cannot hold settings before SQLite looks at it; empty when it can. SQLite takes an empty
/// file for an empty store, but every file that the store made holds its table.
std::string sizeFault(const std::string& path) {
    const auto version = files::versionOf(path);
    if (!version || (version->size > 0 && version->size <= kSettingsFileLimit)) return {};
    if (version->size == 0) return "it is empty";
    return format("%lld bytes, over the %lld that settings may hold", static_cast<long long>(version->size),
                  static_cast<long long>(kSettingsFileLimit));
}

}  // namespace

class KeyValueStore::Database {
public:
    // A link in the file's place is never followed: the constructor of the store has set it aside.
    explicit Database(const std::string& path,
                      int access = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW)
        : path_(path) {
        status_ = sqlite3_open_v2(path.c_str(), &handle_, access, nullptr);
    }
    ~Database() { sqlite3_close(handle_); }

    /// False when the file is damaged. A file that cannot be opened at all reads as empty.
    bool load(ValueMap& values) {
        if (status_ != SQLITE_OK) return true;
        if (isIntact()) return readRows(values);
        return !isDamaged() && loadWithoutWriting(values);
    }

    // With a write-ahead log a commit survives a kill without waiting for the disk, so flushing often is cheap.
    bool makeWritable() {
        writable_ = writable_ || run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                     "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        return writable_;
    }

    bool save(const ValueMap& values, const std::set<std::string>& keys) {
        const bool saved =
            makeWritable() && run("BEGIN IMMEDIATE") &&
            std::ranges::all_of(keys, [&](auto& key) { return put(key, engine::valueAt(values, key)); }) &&
            run("COMMIT");
        if (!saved) sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        return saved;
    }

    /// In the system's words where the folder is at fault, which SQLite's do not tell.
    const char* problem() const {
        const std::string folder = files::folderOf(path_);
        struct statvfs disk;
        if (::access(folder.c_str(), W_OK) != 0) return std::strerror(errno);
        if (::statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0) return std::strerror(ENOSPC);
        return sqlite3_errstr(status_);
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    // Even a reader makes the log and its index beside the file, which a full or read-only folder refuses.
    // A sole reader does without the index; where there is no log, the file alone holds everything.
    bool loadWithoutWriting(ValueMap& values) const {
        const std::string uri = uriOf(path_) + (files::exists(path_ + "-wal") ? "?vfs=unix-none" : "?immutable=1");
        Database reader(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW);
        reader.run("PRAGMA locking_mode = EXCLUSIVE");
        return reader.isIntact() ? reader.readRows(values) : !reader.isDamaged();
    }

    static std::string uriOf(const std::string& path) {
        std::string uri = "file:";
        for (const char letter : path) uri += format("%%%02X", static_cast<unsigned char>(letter));
        return uri;
    }

    bool readRows(ValueMap& values) {
        if (!hasTables()) return true;
        const Statement rows = prepare("SELECT key, value FROM settings");
        while (step(rows)) values[textAt(rows, 0)] = valueAt(rows, 1);
        return !isDamaged();
    }

    bool isIntact() {
        const Statement check = prepare("PRAGMA integrity_check(1)");
        if (!step(check)) return false;
        if (textAt(check, 0) != "ok") status_ = SQLITE_CORRUPT;
        return status_ != SQLITE_CORRUPT;
    }

    bool hasTables() { return step(prepare("SELECT 1 FROM sqlite_master")); }

    // A plain error from our own fixed statements means that the file's table is not ours any more.
    bool isDamaged() const { return status_ == SQLITE_CORRUPT || status_ == SQLITE_NOTADB || status_ == SQLITE_ERROR; }

    bool put(const std::string& key, const Value& value) {
        const Statement change = prepare(value.isNull() ? "DELETE FROM settings WHERE key = ?"
                                                        : "INSERT OR REPLACE INTO settings VALUES (?, ?)");
        if (!change) return false;
        bind(change, 1, key);
        if (!value.isNull()) bind(change, 2, value);
        step(change);
        return status_ == SQLITE_DONE;
    }

    bool run(const char* sql) { return (status_ = sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr)) == SQLITE_OK; }
    bool step(const Statement& statement) {
        return statement && (status_ = sqlite3_step(statement.get())) == SQLITE_ROW;
    }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        status_ = sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr);
        return {statement, sqlite3_finalize};
    }

    static void bind(const Statement& statement, int index, const Value& value) {
        if (value.type() == Value::Type::String) {
            const std::string text = value.asString();
            sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        } else if (value.type() == Value::Type::Real) {
            sqlite3_bind_double(statement.get(), index, value.asDouble());
        } else {
            sqlite3_bind_int(statement.get(), index, value.asInt());
        }
    }

    static std::string textAt(const Statement& row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
    }

    static Value valueAt(const Statement& row, int column) {
        switch (sqlite3_column_type(row.get(), column)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int(row.get(), column);
            case SQLITE_FLOAT:
                return sqlite3_column_double(row.get(), column);
            default:
                return textAt(row, column);
        }
    }

    std::string path_;
    sqlite3* handle_ = nullptr;
    int status_ = SQLITE_OK;
    bool writable_ = false;
};

/// The files in which SQLite keeps what it has not yet written into the store; it opens them following links.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    for (const char* companion : kCompanions) files::setAsideOtherKind(path_ + companion);
    std::string fault = files::kindFault(path_);
    if (fault.empty()) fault = sizeFault(path_);
    const bool isNew = fault.empty() && !files::versionOf(path_);
    if (fault.empty()) {
        database_ = std::make_unique<Database>(path_);
        if (!database_->load(values_)) fault = "SQLite finds it damaged";
    }
    if (!fault.empty()) {
        startAfresh(fault);
    } else if (isNew) {
        // Given its table at once, so that an empty file can only be the work of a disk or another program.
        database_->makeWritable();
    }
}

KeyValueStore::~KeyValueStore() {
    flush();
}

void KeyValueStore::startAfresh(const std::string& fault) {
    values_.clear();
    database_.reset();
    const std::string aside = files::moveAside(path_);
    if (aside.empty()) return reportUnsaved();
    log::error("damaged settings \"%s\" (%s); kept as \"%s\", and the game starts afresh", path_.c_str(), fault.c_str(),
               aside.c_str());
    std::rename((path_ + "-wal").c_str(), (aside + "-wal").c_str());
    files::remove(path_ + "-shm");
    database_ = std::make_unique<Database>(path_);
}

void KeyValueStore::reportUnsaved() {
    files::reportUnwritten(path_, database_ ? database_->problem() : "the file is damaged and cannot be moved");
}

bool KeyValueStore::flush() {
    if (changed_.empty()) return true;
    if (!database_ || !database_->save(values_, changed_)) {
        reportUnsaved();
        return false;
    }
    files::reportWritten(path_);
    changed_.clear();
    return true;
}

bool KeyValueStore::contains(const std::string& key) const {
    return values_.contains(key);
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    return contains(key) ? values_.at(key).asBool() : fallback;
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    return contains(key) ? values_.at(key).asInt() : fallback;
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    return contains(key) ? values_.at(key).asFloat() : fallback;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    return contains(key) ? values_.at(key).asString() : fallback;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    set(key, value ? 1 : 0);
}

void KeyValueStore::setInt(const std::string& key, int value) {
    set(key, value);
}

void KeyValueStore::setFloat(const std::string& key, float value) {
    set(key, value);
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void KeyValueStore::remove(const std::string& key) {
    if (values_.erase(key)) changed_.insert(key);
}

void KeyValueStore::set(const std::string& key, Value value) {
    Value& stored = values_[key];
    if (stored == value) return;
    stored = std::move(value);
    changed_.insert(key);
}

namespace {

// A plain pointer, so that a singleton of the game can still reach the store from its destructor.
KeyValueStore* openSettings = nullptr;

[[gnu::destructor]] void closeStoresAtExit() {
    closeStores();
}

}  // namespace

KeyValueStore& settings() {
    if (!openSettings) openSettings = new KeyValueStore(files::writablePath() + "settings.db");
    return *openSettings;
}

void closeStores() {
    delete std::exchange(openSettings, nullptr);
}

}  // namespace engine
