#include "Sdk/Network/WebManager.h"

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Addresses.h"
#include "Sdk/Network/Requests.h"

namespace tollan {
namespace {

using namespace network;

struct Route {
    const char* path;
    RequestNames names;
    size_t limit = kPromotionLimit;
    bool compressed = false;
};

constexpr Route kInit{"app/init", {"Init", "Init Request"}};
constexpr Route kScreenStart{"app/start", {"ScreenStart", "Screen Start Request"}};
constexpr Route kStickeeStart{"app/start", {"StickeeStart", "Stickee Start Request"}};
constexpr Route kAlertStart{"app/start", {"AlertStart", "Alert Start Request"}};
constexpr Route kScreenCatch{"app/catch", {"ScreenCatch", "Screen Catch Request"}};
constexpr Route kStickeeCatch{"app/catch", {"StickeeCatch", "Stickee Catch Request"}};
constexpr Route kAlertCatch{"app/catch", {"AlertCatch", "Alert Catch Request"}};
constexpr Route kMore{"app/more", {"More", "More Request"}};
constexpr Route kShow{"app/show", {"Show", "Show Request"}};
constexpr Route kClick{"app/click", {"Click", "Click Request"}};
// Uploads, answered by a mere acknowledgement.
constexpr Route kAction{"app/action", {"Action", "Action Request"}, kAnalyticsLimit, true};
constexpr Route kUserTrack{"track/event", {"User Track", "User Track Request"}, kAnalyticsLimit, true};

template <class Reply>
Reply replyTo(const HttpResponse& response) {
    Reply reply;
    reply.setSuccess(response.succeed && reply.deserialize(response.data));
    return reply;
}

template <class Reply>
void send(const Route& route, const Serializable& body, const WebManager::Callback<Reply>& callback) {
    const std::string url = kTollanBaseURL / route.path;
    const auto handler =
        reporting(route.names, false, [callback](const HttpResponse& response) { callback(replyTo<Reply>(response)); });
    if (!route.compressed) {
        post(url, body.serialize(), route.limit, handler);
    } else if (!postCompressed(url, body.serialize(), route.limit, handler)) {
        callback(Reply());
    }
}

template <class Reply>
void fetch(const std::string& url, const char* file, size_t limit, RequestNames names,
           const WebManager::FileCallback<Reply>& callback) {
    const SavedCopy copy{url, files().getWritablePathForFile(file), limit};
    copy.conditionalGet(true, names, [copy, callback](const HttpResponse& response) {
        Reply reply = replyTo<Reply>(response);
        // The ETag of every body that came whole is kept, even of one that does not parse: the retry is then answered
        // "not modified", and the copy that the file holds stands.
        if (reply.getSuccess()) {
            copy.save(response);
        } else if (response.succeed) {
            copy.rememberETag(response);
        }
        reply.setUseCache(response.code == kNotModified);
        if (reply.getUseCache()) reply.setSuccess(true);
        callback(reply, response.succeed ? response.data : "");
    });
}

}  // namespace

void WebManager::sendInitRequest(const TracedItemInit& body, Callback<RespondItemInit> callback) {
    send(kInit, body, callback);
}

void WebManager::sendScreenStartRequest(const TracedItemScreenStart& body, Callback<RespondItemScreenStart> callback) {
    send(kScreenStart, body, callback);
}

void WebManager::sendStickeeStartRequest(const TracedItemStickeeStart& body,
                                         Callback<RespondItemStickeeStart> callback) {
    send(kStickeeStart, body, callback);
}

void WebManager::sendAlertStartRequest(const TracedItemAlertStart& body, Callback<RespondItemAlertStart> callback) {
    send(kAlertStart, body, callback);
}

void WebManager::sendScreenCatchRequest(const TracedItemScreenCatch& body, Callback<RespondItemScreenCatch> callback) {
    send(kScreenCatch, body, callback);
}

void WebManager::sendStickeeCatchRequest(const TracedItemStickeeCatch& body,
                                         Callback<RespondItemStickeeCatch> callback) {
    send(kStickeeCatch, body, callback);
}

void WebManager::sendAlertCatchRequest(const TracedItemAlertCatch& body, Callback<RespondItemAlertCatch> callback) {
    send(kAlertCatch, body, callback);
}

void WebManager::sendMoreRequest(const TracedItemMore& body, Callback<RespondItemMore> callback) {
    send(kMore, body, callback);
}

void WebManager::sendShowRequest(const TracedItemShowGroup& body, Callback<RespondItemShow> callback) {
    send(kShow, body, callback);
}

void WebManager::sendClickRequest(const TracedItemClickGroup& body, Callback<RespondItemClick> callback) {
    send(kClick, body, callback);
}

void WebManager::sendActionRequest(const TracedItemActionGroup& body, Callback<RespondItemAction> callback) {
    send(kAction, body, callback);
}

void WebManager::sendUserTrackRequest(const UserTracedItem& body, Callback<RespondItemUserTrack> callback) {
    send(kUserTrack, body, callback);
}

void WebManager::sendAppConfigRequest(FileCallback<RespondItemAppConfig> callback) {
    const std::string url = kAppConfigBaseURL / (device().getPackageName() + "/" + device().getAppVersion() + ".json");
    fetch(url, kAppConfigFile, kConfigurationLimit, {"AppConfig", "AppConfig Request"}, callback);
}

void WebManager::sendLocalCBRequest(const std::string& listName, FileCallback<RespondItemLocalCB> callback) {
    const std::string path = device().getOSName() + "/" + listName + ".json";
    fetch(kLocalCBConfigBaseURL / path, kLocalCBConfigFile, kBannerListLimit, {"LocalCB", "LocalCB Request"}, callback);
}

}  // namespace tollan
