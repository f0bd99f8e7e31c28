/*
 * Chooses a stored text, the saved copy before the packaged one, and drives a fetch, in which the
 * outcome of an attempt either clears the failure count or schedules another attempt.
 */
#include "Sdk/Config/RemoteFile.h"

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Schedule.h"

namespace tollan {

std::optional<std::string> RemoteFile::storedText() const {
    if (auto saved = savedText()) return saved;
    return packagedText();
}

std::optional<std::string> RemoteFile::savedText() const {
    return files().getServerFile(files().getWritablePathForFile(name_), limit_);
}

std::optional<std::string> RemoteFile::packagedText() const {
    return files().getDataFromFile(files().getPackagePathForFile(std::string("Configs/JSON/") + name_));
}

void RemoteFile::fetch(const Attempt& attempt) {
    retryTimes = 0;
    tryOnce(attempt);
}

void RemoteFile::tryOnce(const Attempt& attempt) {
    // With `times` at 3, the first two failures schedule another attempt and the third ends the
    // fetch. The callbacks hold `this`, so the object must outlive them.
    attempt([this, attempt](bool succeeded) {
        if (succeeded) {
            retryTimes = 0;
        } else if (++retryTimes < retry_.times) {
            Schedule::getInstance()->scheduleOnce([this, attempt] { tryOnce(attempt); }, retry_.interval, retry_.timer);
        }
    });
}

}  // namespace tollan
