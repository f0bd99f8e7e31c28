#include "Sdk/Analytics/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/AsyncTask.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

/// Far above what a queue holds: a few hundred bytes a row, and rows leave once they are delivered.
constexpr std::uintmax_t kQueueFileLimit = 64 << 20;
/// The files in which SQLite keeps a transaction that a kill broke off; they belong to the file beside them.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

/// Why a file that exists cannot be the queue it should be; empty when it can.
std::string sizeFault(const std::string& path) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure) return {};
    if (size == 0) return "it is empty";
    if (size <= kQueueFileLimit) return {};
    return StringUtil::format("%ju bytes, over the %ju that a queue may hold", size, kQueueFileLimit);
}

bool isDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool succeeded(int result) {
    return result == SQLITE_DONE || result == SQLITE_ROW;
}

/// Checks every page, so that a cut or garbled file is found before a row is lost in it. SQLite has already rolled
/// back what a kill left unfinished. A file that is only busy or locked is no fault.
std::string pageFault(sqlite3* connection) {
    sqlite3_stmt* check = nullptr;
    std::string fault;
    if (sqlite3_prepare_v2(connection, "PRAGMA quick_check(1)", -1, &check, nullptr) != SQLITE_OK ||
        sqlite3_step(check) != SQLITE_ROW) {
        if (isDamage(sqlite3_errcode(connection))) fault = sqlite3_errmsg(connection);
    } else if (const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
               std::string_view(answer ? answer : "") != "ok") {
        fault = answer ? answer : "it fails its check";
    }
    sqlite3_finalize(check);
    return fault;
}

void setAside(const std::string& path, const std::string& fault) {
    const std::string aside = files().setAside(path, fault);
    for (const char* companion : kCompanions) {
        const std::string from = path + companion;
        if (aside.empty() || std::rename(from.c_str(), (aside + companion).c_str()) != 0) std::remove(from.c_str());
    }
}

int bindParameter(sqlite3_stmt* statement, int place, const Database::Parameter& parameter) {
    const auto* text = std::get_if<std::string>(&parameter);
    return text ? sqlite3_bind_text(statement, place, text->c_str(), -1, SQLITE_TRANSIENT)
                : sqlite3_bind_int64(statement, place, std::get<Database::Key>(parameter));
}

std::string textOf(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? text : "";
}

Database::Row rowOf(sqlite3_stmt* statement) {
    return {sqlite3_column_int64(statement, 0), textOf(statement, 1), textOf(statement, 2)};
}

/// Whatever lies in the file's place or in its companions' that is no regular file, a folder or a link, is set aside:
/// SQLite would fail on a folder without a word, and write through a link into another program's file.
std::string kindOrSizeFault(const std::string& path) {
    for (const char* companion : kCompanions) files().setAsideOtherKind(path + companion);
    const std::string kind = FileManager::kindFault(path);
    return kind.empty() ? sizeFault(path) : kind;
}

bool isWriteFailure(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_READONLY || primary == SQLITE_IOERR ||
           primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

}  // namespace

bool Database::open(const std::string& path, std::vector<std::string> schema) {
    if (connection_) return true;
    // SQLite would take an empty path for a temporary file, and lose every row.
    if (path.empty()) return false;
    path_ = path;
    schema_ = std::move(schema);
    if (const std::string fault = kindOrSizeFault(path); !fault.empty()) setAside(path, fault);
    if (!connect()) return false;
    if (const std::string fault = pageFault(connection_); !fault.empty()) {
        close();
        setAside(path, fault);
        if (!connect()) return false;
    }
    addExitTask([self = std::weak_ptr(self_)] {
        if (const auto database = self.lock()) (*database)->close();
    });
    return makeTables();
}

// Never through a link: one in the file's place was set aside before, and one that came since fails the opening.
bool Database::connect() {
    constexpr int kAccess = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    const int result = sqlite3_open_v2(path_.c_str(), &connection_, kAccess, nullptr);
    changesWhenUnwritable_ = 0;
    if (result == SQLITE_OK) return true;
    noteWriting(result);
    close();
    return false;
}

/// A queue that cannot write says so once, and once more when it can again.
void Database::noteWriting(int result) {
    if (isWriteFailure(result)) {
        FileManager::reportUnwritten(path_, connection_ ? sqlite3_errmsg(connection_) : sqlite3_errstr(result));
        changesWhenUnwritable_ = connection_ ? sqlite3_total_changes64(connection_) : 0;
    } else if (succeeded(result) && connection_ && sqlite3_total_changes64(connection_) > changesWhenUnwritable_) {
        FileManager::reportWritten(path_);
        changesWhenUnwritable_ = sqlite3_total_changes64(connection_);
    }
}

bool Database::makeTables() {
    hasTables_ = std::ranges::all_of(schema_, [&](const std::string& sql) {
        const int result = executeOnce(sql);
        noteWriting(result);
        return succeeded(result);
    });
    return hasTables_ && prepareKept();
}

Database::Statement Database::keep(std::string sql) {
    keptTexts_.push_back(std::move(sql));
    return {keptTexts_.size() - 1};
}

bool Database::prepareKept() {
    for (const std::string& sql : keptTexts_) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return false;
        kept_.push_back(statement);
    }
    return true;
}

bool Database::run(Statement statement, const std::vector<Parameter>& parameters, const RowHandler& onRow) {
    bool answered = false;
    const int result = execute(statement, parameters, onRow, answered);
    noteWriting(result);
    if (succeeded(result)) return true;
    const std::string damage = damageOf(result);
    if (damage.empty()) return false;
    renew(damage);
    return !answered && succeeded(execute(statement, parameters, onRow, answered));
}

int Database::execute(Statement kept, const std::vector<Parameter>& parameters, const RowHandler& onRow,
                      bool& answered) {
    sqlite3_stmt* statement = kept.index < kept_.size() ? kept_[kept.index] : nullptr;
    if (!statement) return SQLITE_MISUSE;
    int place = 0;
    for (const Parameter& parameter : parameters) {
        if (const int bound = bindParameter(statement, ++place, parameter); bound != SQLITE_OK) {
            sqlite3_reset(statement);
            return bound;
        }
    }
    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW && onRow; result = sqlite3_step(statement)) {
        Row row = rowOf(statement);
        lastKey_ = std::max(lastKey_, row.key);
        answered = true;
        if (!onRow(std::move(row))) break;
    }
    const int reset = sqlite3_reset(statement);
    return reset == SQLITE_OK ? result : reset;
}

int Database::executeOnce(const std::string& sql, const std::vector<Parameter>& parameters) {
    if (!connection_) return SQLITE_MISUSE;
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr);
    for (int place = 0; result == SQLITE_OK && place < std::ssize(parameters); ++place)
        result = bindParameter(statement, place + 1, parameters[place]);
    if (result == SQLITE_OK) result = sqlite3_step(statement);
    sqlite3_finalize(statement);
    return result;
}

/// What makes the file unusable, as SQLite or the rules of the opening tell; empty when a failure is no damage. A
/// file that is only busy or locked is no fault, and one that is empty after its tables were made has lost them.
std::string Database::damageOf(int result) const {
    if (!connection_) return {};
    if (isDamage(result)) return sqlite3_errmsg(connection_);
    const int primary = result & 0xff;
    return !hasTables_ || primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? std::string() : sizeFault(path_);
}

/// Keys go on from the highest that the queue has seen, so that no key that it still holds names a new row.
void Database::renew(const std::string& damage) {
    close();
    setAside(path_, damage);
    if (!connect() || !makeTables() || lastKey_ == 0) return;
    executeOnce(
        "INSERT INTO sqlite_sequence(name, seq) SELECT name, ? FROM sqlite_master WHERE type = 'table' AND name "
        "<> 'sqlite_sequence';",
        {lastKey_});
}

void Database::close() {
    hasTables_ = false;
    for (sqlite3_stmt* statement : kept_) sqlite3_finalize(statement);
    kept_.clear();
    sqlite3_close(connection_);
    connection_ = nullptr;
}

}  // namespace tollan
