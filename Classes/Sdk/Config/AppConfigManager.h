// Owns the current remote configuration: loads the stored one on first use, and downloads a newer one when started and
// after every long sleep. Any thread may call it.
#pragma once

#include <memory>

#include "Sdk/Config/AppConfigItem.h"
#include "Sdk/Config/RemoteFile.h"
#include "Sdk/Network/Guarded.h"
#include "Sdk/Network/Singleton.h"

namespace tollan {

class AppConfigManager : public Singleton<AppConfigManager> {
public:
    AppConfigManager();

    /// Queues the download and returns at once.
    void startAppConfig();
    /// A snapshot, which never changes; a newer configuration takes its place.
    std::shared_ptr<const AppConfigItem> getAppConfigItem() const { return current_.get(); }

private:
    void requestAppConfig();

    RemoteFile file_;
    Guarded<std::shared_ptr<const AppConfigItem>> current_;
};

}  // namespace tollan
