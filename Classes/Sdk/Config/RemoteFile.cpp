#include "Sdk/Config/RemoteFile.h"

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/JsonUtil.h"
#include "Sdk/Network/Schedule.h"

namespace tollan {

std::optional<std::string> RemoteFile::storedText() const {
    if (auto saved = savedText()) return saved;
    return packagedText();
}

std::optional<std::string> RemoteFile::savedText() const {
    const std::string path = files().getWritablePathForFile(name_);
    auto saved = files().getServerFile(path, limit_);
    if (!saved) return std::nullopt;
    // Whatever a fetch saved was a whole JSON object or list; anything else was cut or garbled on the disk.
    const auto document = JsonUtil::parse(*saved);
    if (document.IsObject() || document.IsArray()) return saved;
    files().setAside(path, saved->empty() ? "it is empty" : "it is no whole JSON document");
    return std::nullopt;
}

std::optional<std::string> RemoteFile::packagedText() const {
    return files().getDataFromFile(files().getPackagePathForFile(std::string("Configs/JSON/") + name_));
}

void RemoteFile::fetch(const Attempt& attempt) {
    retryTimes = 0;
    tryOnce(attempt);
}

void RemoteFile::tryOnce(const Attempt& attempt) {
    attempt([this, attempt](bool succeeded) {
        if (succeeded) {
            retryTimes = 0;
        } else if (++retryTimes < retry_.times) {
            Schedule::getInstance()->scheduleOnce([this, attempt] { tryOnce(attempt); }, retry_.interval, retry_.timer);
        }
    });
}

}  // namespace tollan
