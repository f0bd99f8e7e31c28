// An SQLite file of the SDK's queues. Only the background worker may use it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tollan {

class Database {
public:
    using Key = std::int64_t;
    using Parameter = std::variant<Key, std::string>;
    /// Every queue's rows are a key, what kind of event it is, and the event's text.
    struct Row {
        Key key = 0;
        std::string kind;
        std::string text;
    };
    /// Answers whether it wants another row.
    using RowHandler = std::function<bool(Row)>;
    /// A statement that the file keeps prepared.
    struct Statement {
        size_t index = 0;
    };

    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    /// Closes the file, also for a test that forgets the singleton which holds it.
    ~Database() { close(); }

    /// Opens the file and runs the schema's statements, which make its tables and may set rows right. The file is
    /// closed at exit, after the worker's last task, or when the object goes before. A file that is empty, over a
    /// queue's size or fails SQLite's check is set aside, and the queue starts afresh in a new one.
    bool open(const std::string& path, std::vector<std::string> schema);
    /// Names a statement to prepare at the opening, with the tables, and to keep until the file closes. Every one is
    /// named before `open`, so that no SQL text is made or compiled for an event.
    Statement keep(std::string sql);
    /// Runs a kept statement. False after any failure, and while not open. A file that the statement finds damaged is
    /// set aside as at the opening, and the statement runs once more in the fresh file, unless rows of the damaged one
    /// have already reached the handler.
    bool run(Statement statement, const std::vector<Parameter>& parameters = {}, const RowHandler& onRow = {});

private:
    bool connect();
    void noteWriting(int result);
    bool makeTables();
    /// SQLite's result: SQLITE_DONE, or SQLITE_ROW when the handler wanted no more rows; any other code is a failure.
    int execute(Statement statement, const std::vector<Parameter>& parameters, const RowHandler& onRow, bool& answered);
    /// Prepares, runs and finalizes a statement that is run only at an opening.
    int executeOnce(const std::string& sql, const std::vector<Parameter>& parameters = {});
    bool prepareKept();
    std::string damageOf(int result) const;
    void renew(const std::string& damage);
    void close();

    std::string path_;
    std::vector<std::string> schema_;
    /// The highest key that a row handed on has had; a fresh file's keys go on above it.
    Key lastKey_ = 0;
    bool hasTables_ = false;  ///< The schema has been made in the open file.
    /// The rows that the connection had changed when a write last failed; more since then mean it writes again.
    std::int64_t changesWhenUnwritable_ = 0;
    sqlite3* connection_ = nullptr;
    std::vector<std::string> keptTexts_;
    std::vector<sqlite3_stmt*> kept_;  ///< Prepared from `keptTexts_` while the file is open.
    /// Lives as long as the object, for the task that closes the file at exit.
    std::shared_ptr<Database*> self_ = std::make_shared<Database*>(this);
};

}  // namespace tollan
