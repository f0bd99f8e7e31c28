// The custom cross banners: a list from the configuration store, offered one after another in a random order, each
// until it is reported as shown. When all have been shown a new order is drawn. Any thread may call it.
#pragma once

#include <mutex>
#include <set>

#include "Sdk/Config/AppItems.h"
#include "Sdk/Config/RemoteFile.h"
#include "Sdk/Network/Singleton.h"

namespace tollan {

class LocalCBManager : public Singleton<LocalCBManager> {
public:
    /// Loads the list that a server sent last, else the packaged one. Every picture of either is asked for once, even
    /// one that the package holds.
    LocalCBManager();

    void startLocalCB(const std::string& listName);
    /// The banner to show now; its id is -1 when there is none.
    LocalCBItem getLocalCBItem();
    bool getLocalCBIsShowed(const LocalCBItem& item) const;
    void setLocalCBIsPresented(const LocalCBItem& item);

private:
    void adopt(std::vector<LocalCBItem> items);
    void randomCustomCBWeight();
    const LocalCBItem* firstAvailable() const;

    RemoteFile file_;
    mutable std::recursive_mutex mutex_;
    std::vector<LocalCBItem> localCBItems;
    std::set<std::string> showedPackages;
};

}  // namespace tollan
