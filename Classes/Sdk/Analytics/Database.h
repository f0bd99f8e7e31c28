// An SQLite file of the SDK's queues. Only the background worker may use it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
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

    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    /// Closes the file, also for a test that forgets the singleton which holds it.
    ~Database() { close(); }

    /// Opens the file and makes its tables with the schema's statements. The file is closed at exit, after the
    /// worker's last task, or when the object goes before. A file that is empty, over a queue's size or fails
    /// SQLite's check is set aside, and the queue starts afresh in a new one.
    bool open(const std::string& path, std::vector<std::string> schema);
    /// Runs a statement, which is prepared at its first use and kept. False after any failure, and while not open.
    /// A file that the statement finds damaged is set aside as at the opening, and the statement runs once more in
    /// the fresh file, unless rows of the damaged one have already reached the handler.
    bool run(const std::string& sql, const std::vector<Parameter>& parameters = {}, const RowHandler& onRow = {});

private:
    bool connect();
    void noteWriting(int result);
    bool makeTables();
    /// SQLite's result: SQLITE_DONE, or SQLITE_ROW when the handler wanted no more rows; any other code is a failure.
    int execute(const std::string& sql, const std::vector<Parameter>& parameters, const RowHandler& onRow,
                bool& answered);
    std::string damageOf(int result) const;
    void renew(const std::string& damage);
    sqlite3_stmt* prepared(const std::string& sql, int& result);
    void close();

    std::string path_;
    std::vector<std::string> schema_;
    /// The highest key that a row handed on has had; a fresh file's keys go on above it.
    Key lastKey_ = 0;
    bool hasTables_ = false;  ///< The schema has been made in the open file.
    /// The rows that the connection had changed when a write last failed; more since then mean it writes again.
    std::int64_t changesWhenUnwritable_ = 0;
    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
    /// Lives as long as the object, for the task that closes the file at exit.
    std::shared_ptr<Database*> self_ = std::make_shared<Database*>(this);
};

}  // namespace tollan
