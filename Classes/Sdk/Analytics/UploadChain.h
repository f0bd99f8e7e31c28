// One table of the tracking queue, and its upload: batch after batch, oldest rows first, until none is left or a
// request fails, when the chain tells its end. A read that fails ends it without a word. A row is deleted only once the
// server has accepted it, and is never posted again after that.
#pragma once

#include <optional>

#include "Sdk/Analytics/Database.h"

namespace tollan {

class UploadChain {
public:
    using Outcome = std::function<void(bool accepted)>;
    /// Posts one batch from the SDK main thread.
    using Upload = std::function<void(Outcome)>;

    struct Table {
        const char* name;
        const char* columns;
        const char* kindColumn;
        const char* textColumn;
        /// Whether a batch's read asks for the text before the kind.
        bool readsTextFirst;
        const char* recordsName;  ///< What the rows are called in reports.
        /// Runs on the worker. Gives no upload when no row is of a kind that goes up.
        Upload (*prepare)(const std::vector<Database::Row>& rows);
    };

    UploadChain(Database& database, const Table& table, std::function<void()> onEnd);

    /// The statement that makes the table.
    std::string schema() const;
    /// The statement that, run at the opening after the tables are made, sets the rows that an earlier run left in
    /// flight waiting again.
    std::string restoring() const;
    /// From any thread; the event's text is written on the worker.
    void store(Database::Parameter kind, std::function<std::string()> write, const char* failure);
    /// On the SDK main thread; does nothing while the chain is running, so that two passes never read the same rows.
    void upload();

    static void reportFailure(const std::string& reason);

private:
    struct Range {
        Database::Key first = 0;
        Database::Key last = 0;
    };
    struct Batch {
        std::optional<Range> keys;
        Upload upload;
    };

    // On the main thread.
    void readBatch();
    void send(const Batch& batch);
    void accept(Range keys);
    void end();

    // On the worker.
    bool read(Batch& batch);
    bool deleteAccepted();
    bool setStatus(Database::Key status, Range keys);

    std::string records() const { return std::string(table_.recordsName) + " records"; }

    Database& database_;
    const Table table_;
    const std::function<void()> onEnd_;
    // Made once, and prepared at the opening.
    const Database::Statement insert_;
    const Database::Statement read_;
    const Database::Statement delete_;
    const Database::Statement setStatus_;

    bool running_ = false;

    // The worker's: the accepted rows that the file could not be rid of yet.
    std::optional<Range> undeleted_;
};

}  // namespace tollan
