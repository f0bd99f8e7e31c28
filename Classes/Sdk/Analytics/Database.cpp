#include "Sdk/Analytics/Database.h"

#include <sqlite3.h>

#include "Sdk/Network/AsyncTask.h"

namespace tollan {
namespace {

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
    if (path.empty() || sqlite3_open(path.c_str(), &connection_) != SQLITE_OK) {
        close();
        return false;
    }
    addExitTask([self = std::weak_ptr(self_)] {
        if (const auto database = self.lock()) (*database)->close();
    });
    return true;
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
