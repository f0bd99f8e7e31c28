#include "Sdk/Analytics/UploadChain.h"

#include <memory>

#include "Sdk/Network/AsyncTask.h"
#include "Sdk/Network/Error.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

constexpr int kTrackingDatasPerSending = 100;
constexpr int kInFlight = 0;
constexpr int kWaiting = 1;

/// Queues work whose only outcome is a report of its failure.
void runOrReport(std::function<bool()> work, const std::string& failure) {
    addAsyncTask(std::move(work), [failure](bool succeeded) {
        if (!succeeded) UploadChain::reportFailure(failure);
    });
}

}  // namespace

UploadChain::UploadChain(Database& database, const Table& table, std::function<void()> onEnd)
    : database_(database),
      table_(table),
      onEnd_(std::move(onEnd)),
      insert_(database.keep(StringUtil::format("insert into %s (%s, %s, status) values (?, ?, %d);", table.name,
                                               table.kindColumn, table.textColumn, kWaiting))),
      read_(database.keep(StringUtil::format(
          "select key, %s, %s from %s where status = %d and key > ? order by key limit %d;",
          table.readsTextFirst ? table.textColumn : table.kindColumn,
          table.readsTextFirst ? table.kindColumn : table.textColumn, table.name, kWaiting, kTrackingDatasPerSending))),
      delete_(database.keep(StringUtil::format("delete from %s where key between ? and ?;", table.name))),
      setStatus_(database.keep(StringUtil::format("update %s set status = ? where key between ? and ?;", table.name))) {
}

void UploadChain::reportFailure(const std::string& reason) {
    Error::handleError(Error::DatabaseError, "Location", reason);
}

std::string UploadChain::schema() const {
    return StringUtil::format("CREATE TABLE IF NOT EXISTS %s(key INTEGER PRIMARY KEY AUTOINCREMENT, %s);", table_.name,
                              table_.columns);
}

std::string UploadChain::restoring() const {
    return StringUtil::format("update %s set status = %d;", table_.name, kWaiting);
}

void UploadChain::store(Database::Parameter kind, std::function<std::string()> write, const char* failure) {
    runOrReport(
        [=, this] {
            // An event that could not be written, as its record has reported, leaves no text: kept, it would go up
            // as an event that says nothing.
            const std::string text = write();
            return text.empty() || database_.run(insert_, {kind, text});
        },
        failure);
}

void UploadChain::upload() {
    if (running_) return;
    running_ = true;
    runOrReport([this] { return deleteAccepted(); }, "Delete " + records());
    readBatch();
}

// A read that fails ends the chain without telling its end, so that the upload counts as running until the other chain
// ends.
void UploadChain::readBatch() {
    const auto batch = std::make_shared<Batch>();
    addAsyncTask([this, batch] { return read(*batch); },
                 [this, batch](bool succeeded) {
                     if (!succeeded) {
                         reportFailure("Get unsended " + records());
                         running_ = false;
                         return;
                     }
                     if (batch->keys) return send(*batch);
                     end();
                 });
}

void UploadChain::send(const Batch& batch) {
    const Range keys = *batch.keys;
    // Rows of which nothing goes up are let go as if accepted: left waiting, they would be read first for ever, and
    // hold back every row behind them.
    if (!batch.upload) return accept(keys);
    const std::string failure = "Update " + records() + " status";
    runOrReport([=, this] { return setStatus(kInFlight, keys); }, failure);
    batch.upload([=, this](bool accepted) {
        if (accepted) return accept(keys);
        // A batch that cannot be set waiting again stays in flight until the next opening, which sends it then.
        runOrReport([=, this] { return setStatus(kWaiting, keys); }, failure);
        end();
    });
}

void UploadChain::end() {
    running_ = false;
    if (onEnd_) onEnd_();
}

void UploadChain::accept(Range keys) {
    runOrReport(
        [=, this] {
            undeleted_ = Range{undeleted_.value_or(keys).first, keys.last};
            return deleteAccepted();
        },
        "Delete " + records());
    readBatch();
}

bool UploadChain::read(Batch& batch) {
    std::vector<Database::Row> rows;
    const auto collect = [&](Database::Row row) {
        if (table_.readsTextFirst) std::swap(row.kind, row.text);
        rows.push_back(std::move(row));
        return true;
    };
    if (!database_.run(read_, {undeleted_.value_or(Range()).last}, collect)) return false;
    if (!rows.empty()) batch = {Range{rows.front().key, rows.back().key}, table_.prepare(rows)};
    return true;
}

bool UploadChain::deleteAccepted() {
    if (undeleted_ && database_.run(delete_, {undeleted_->first, undeleted_->last})) undeleted_.reset();
    return !undeleted_;
}

bool UploadChain::setStatus(Database::Key status, Range keys) {
    return database_.run(setStatus_, {status, keys.first, keys.last});
}

}  // namespace tollan
