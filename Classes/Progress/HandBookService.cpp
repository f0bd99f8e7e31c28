/*
 * Reads the catalogue from a CSV table on first use and keeps the unlocked and new marks of each
 * entry in storage under its number. The look-ups and the count go through getAllHandBookData,
 * which does the loading. The setters of the marks skip a value that is already stored, which
 * keeps the count of new entries in step with the marks.
 */
#include "Progress/HandBookService.h"

#include "Progress/Stored.h"
#include "Toolkit/Data/HCSVFile.h"

namespace {

const Stored<bool> kUnlocked{"HandBookNodeUnlock"};
const Stored<bool> kNew{"HandBookNodeDirty"};
const Stored<int> kNewCount{"dirtyHandBookNodeCount"};

}  // namespace

void HandBookService::loadData() {
    // Appends without clearing, so it must run on an empty list; getAllHandBookData sees to that.
    for (const kb::CsvRow& row : kb::HCSVFile::rowsOf("GameData/SubGameInfo.csv")) {
        entries_.push_back({row.integer("no"), row.text("title"), row.text("icon"), row.text("introResources"),
                            row.text("description")});
    }
}

const std::vector<HandBookData>& HandBookService::getAllHandBookData() {
    if (entries_.empty()) loadData();
    return entries_;
}

const HandBookData& HandBookService::getDataAtIndex(int index) {
    return index >= 0 && index < getHandBookDataCount() ? entries_[index] : fallback_;
}

const HandBookData& HandBookService::getDataByNo(int no) {
    const auto found = std::ranges::find(getAllHandBookData(), no, &HandBookData::no);
    return found != entries_.end() ? *found : fallback_;
}

const HandBookData& HandBookService::getDataByTitle(const std::string& title) {
    const auto found = std::ranges::find(getAllHandBookData(), title, &HandBookData::title);
    return found != entries_.end() ? *found : fallback_;
}

bool HandBookService::isHandBookNodeUnlockAtNo(int no) const {
    return kUnlocked.of(no).get();
}

void HandBookService::setHandBookNodeUnlockAtNo(int no, bool unlocked) {
    // Without this, finishing an activity that is already unlocked would mark its entry new again.
    if (unlocked == isHandBookNodeUnlockAtNo(no)) return;
    if (unlocked) setHandBookNodeAtNoDirty(no, true);
    kUnlocked.of(no).set(unlocked);
}

bool HandBookService::isHandBookNodeAtNoDirty(int no) const {
    return kNew.of(no).get();
}

void HandBookService::setHandBookNodeAtNoDirty(int no, bool dirty) {
    // A repeated mark must not reach the count: two calls with true add 1, not 2.
    if (dirty == isHandBookNodeAtNoDirty(no)) return;
    // One flush for the mark and the count, so that a kill cannot part them.
    kNew.of(no).put(dirty);
    changeDirtyHandBookNodeCount(dirty ? 1 : -1);
}

int HandBookService::dirtyHandBookNodeCount() const {
    return kNewCount.get();
}

void HandBookService::changeDirtyHandBookNodeCount(int delta) {
    kNewCount.add(delta);
}

void HandBookService::cleanAllHandBookNode() {
    // Expects the table's numbers to run from 1 to the row count. The setter lowers the count only
    // for entries that were new.
    for (int no = 1; no <= getHandBookDataCount(); ++no) setHandBookNodeAtNoDirty(no, false);
}

void HandBookService::pushSceneFun(const std::string& title, std::function<engine::Ref<engine::Scene>()> factory,
                                   bool push) {
    // A second registration under the same title replaces the first.
    scenes()[title] = {push, std::move(factory)};
}
