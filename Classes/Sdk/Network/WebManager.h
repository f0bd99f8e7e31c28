// One send operation for each request to the promotion server and the configuration store. A callback runs once, on the
// SDK main thread, with a reply that tells whether it succeeded; failures are reported here, retries are the caller's.
// While a server's host is not set its requests are sent nowhere and fail like any other.
#pragma once

#include "Sdk/Analytics/TracedItems.h"
#include "Sdk/Config/Replies.h"
#include "Sdk/Network/Singleton.h"

namespace tollan {

/// The files of the configuration store, as they are called in the writable directory and in the package.
constexpr const char* kAppConfigFile = "appconfig.json";
constexpr const char* kLocalCBConfigFile = "ccbconfig.json";

class WebManager : public Singleton<WebManager> {
public:
    template <class Reply>
    using Callback = std::function<void(const Reply&)>;
    template <class Reply>
    using FileCallback = std::function<void(const Reply&, const std::string& body)>;

    void sendInitRequest(const TracedItemInit& body, Callback<RespondItemInit> callback);
    void sendScreenStartRequest(const TracedItemScreenStart& body, Callback<RespondItemScreenStart> callback);
    void sendStickeeStartRequest(const TracedItemStickeeStart& body, Callback<RespondItemStickeeStart> callback);
    void sendAlertStartRequest(const TracedItemAlertStart& body, Callback<RespondItemAlertStart> callback);
    void sendScreenCatchRequest(const TracedItemScreenCatch& body, Callback<RespondItemScreenCatch> callback);
    void sendStickeeCatchRequest(const TracedItemStickeeCatch& body, Callback<RespondItemStickeeCatch> callback);
    void sendAlertCatchRequest(const TracedItemAlertCatch& body, Callback<RespondItemAlertCatch> callback);
    void sendMoreRequest(const TracedItemMore& body, Callback<RespondItemMore> callback);
    void sendShowRequest(const TracedItemShowGroup& body, Callback<RespondItemShow> callback);
    void sendClickRequest(const TracedItemClickGroup& body, Callback<RespondItemClick> callback);

    // These two are compressed. When that fails they call back at once.
    void sendActionRequest(const TracedItemActionGroup& body, Callback<RespondItemAction> callback);
    void sendUserTrackRequest(const UserTracedItem& body, Callback<RespondItemUserTrack> callback);

    // These two revalidate the saved file, and save a fresh body that can be read before they call back.
    void sendAppConfigRequest(FileCallback<RespondItemAppConfig> callback);
    void sendLocalCBRequest(const std::string& listName, FileCallback<RespondItemLocalCB> callback);
};

}  // namespace tollan
