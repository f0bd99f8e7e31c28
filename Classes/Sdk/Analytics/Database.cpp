#include "Sdk/Analytics/Database.h"

#include <sqlite3.h>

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

bool isDamage(int status) {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB;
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

}  // namespace

bool Database::open(const std::string& path) {
    if (connection_) return true;
    // SQLite would take an empty path for a temporary file, and lose every row.
    if (path.empty()) return false;
    if (const std::string fault = sizeFault(path); !fault.empty()) setAside(path, fault);
    if (!connect(path)) return false;
    if (const std::string fault = pageFault(connection_); !fault.empty()) {
        close();
        setAside(path, fault);
        if (!connect(path)) return false;
    }
    addExitTask([self = std::weak_ptr(self_)] {
        if (const auto database = self.lock()) (*database)->close();
    });
    return true;
}

bool Database::connect(const std::string& path) {
    if (sqlite3_open(path.c_str(), &connection_) == SQLITE_OK) return true;
    close();
    return false;
}

bool Database::run(const std::string& sql, const std::vector<Parameter>& parameters, const RowHandler& onRow) {
    sqlite3_stmt* statement = prepared(sql);
    if (!statement) return false;
    int place = 0;
    for (const Parameter& parameter : parameters) {
        if (bindParameter(statement, ++place, parameter) != SQLITE_OK) return false;
    }
    int result = sqlite3_step(statement);
    while (result == SQLITE_ROW && onRow && onRow(rowOf(statement))) result = sqlite3_step(statement);
    return sqlite3_reset(statement) == SQLITE_OK && (result == SQLITE_DONE || result == SQLITE_ROW);
}

sqlite3_stmt* Database::prepared(const std::string& sql) {
    if (!connection_) return nullptr;
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement) sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr);
    return statement;
}

void Database::close() {
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    sqlite3_close(connection_);
    connection_ = nullptr;
}

}  // namespace tollan
