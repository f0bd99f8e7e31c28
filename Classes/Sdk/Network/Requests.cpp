#include "Sdk/Network/Requests.h"

#include <curl/curl.h>

#include "Sdk/Analytics/TrackManager.h"
#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Error.h"
#include "Sdk/Network/TimeManager.h"
#include "Sdk/Network/Utilities.h"

namespace tollan::network {
namespace {

void start(HttpRequest request, ResponseHandler handler) {
    request.callback = [handler](HttpClient*, std::shared_ptr<HttpResponse> response) { handler(*response); };
    HttpClient::getInstance()->sendImmediate(std::make_shared<HttpRequest>(std::move(request)));
}

void reportFailure(const char* what, const HttpResponse& response) {
    if (response.code == CURLE_COULDNT_RESOLVE_HOST && !device().getNetworkIsAvailable()) return;
    const std::string reason = response.code == kRefused
                                   ? "Refused: " + response.error
                                   : StringUtil::format("Code: %d", static_cast<int>(response.code));
    Error::handleError(Error::NetworkError, what, reason);
}

/// A body that came whole and is refused is a failed transfer, never one to report as finished.
ResponseHandler vetted(Vetting vetting, ResponseHandler handler) {
    if (!vetting) return handler;
    return [=](const HttpResponse& response) {
        std::string reason = response.succeed ? vetting(response.data) : "";
        if (reason.empty()) return handler(response);
        HttpResponse refused = response;
        refused.succeed = false;
        refused.code = kRefused;
        refused.error = std::move(reason);
        handler(refused);
    };
}

/// Only a strong ETag in this very spelling, closed on its own line: a value that reached over a line would go back to
/// the server as a header line of its own.
std::string etagOf(const std::string& header) {
    constexpr std::string_view kOpening = "\nETag: \"";
    const size_t opening = header.find(kOpening);
    if (opening == std::string::npos) return {};
    const size_t first = opening + kOpening.size();
    const size_t closing = header.find('"', first);
    if (closing == std::string::npos) return {};
    const std::string etag = header.substr(first, closing - first);
    return StringUtil::hasControlCharacter(etag) ? "" : etag;
}

/// The setting that names the URL whose ETag a file matches. Several URLs take turns in one file.
std::string sourceKey(const std::string& path) {
    return "SavedCopy_" + files().getFileNameOfPath(path);
}

}  // namespace

ResponseHandler reporting(RequestNames names, bool revalidating, ResponseHandler handler) {
    Console::log("%s!", names.failure);
    return [=, sent = Clock::wholeSeconds()](const HttpResponse& response) {
        if (response.succeed || (revalidating && response.code == kNotModified)) {
            TrackManager::getInstance()->trackRequestRespondTime(names.timing,
                                                                 static_cast<int>(Clock::wholeSeconds() - sent));
        } else {
            reportFailure(names.failure, response);
        }
        handler(response);
    };
}

void post(const std::string& url, std::string body, size_t limit, ResponseHandler handler) {
    start({.method = RequestMethod::POST, .url = url, .body = std::move(body), .limit = limit}, std::move(handler));
}

bool postCompressed(const std::string& url, const std::string& text, size_t limit, ResponseHandler handler) {
    std::vector<unsigned char> bytes;
    if (!ZipUtil::gzipCompress(text, bytes)) return false;
    start({.method = RequestMethod::POST,
           .url = url,
           .body = std::string(bytes.begin(), bytes.end()),
           .headers = {"Content-Encoding: gzip",
                       StringUtil::format("Content-Length: %d", static_cast<int>(bytes.size()))},
           .limit = limit},
          std::move(handler));
    return true;
}

void SavedCopy::conditionalGet(bool withETag, RequestNames names, ResponseHandler handler, Vetting vetting) const {
    HttpRequest request{.method = RequestMethod::GET, .url = url, .limit = limit};
    if (withETag && isWebAddress(url)) {
        const std::string etag = settings().getStringForKey(url);
        if (!etag.empty()) request.headers = {StringUtil::format("If-None-Match: \"%s\"", etag.c_str())};
    }
    // Vetted before the reply is reported, so that a refused body counts as a failure.
    start(std::move(request), vetted(std::move(vetting), reporting(names, true, std::move(handler))));
}

bool SavedCopy::holdsBodyOfURL() const {
    return settings().getStringForKey(sourceKey(path)) == url;
}

bool SavedCopy::save(const HttpResponse& response) const {
    if (path.empty() || response.data.empty()) return false;
    // Withdrawn first, so that a crash between the steps never leaves an ETag vouching for another body.
    settings().setStringForKey(sourceKey(path), "");
    if (!files().writeDataToFile(response.data, path)) return false;
    if (const std::string etag = etagOf(response.header); !etag.empty()) {
        settings().setStringForKey(url, etag);
        settings().setStringForKey(sourceKey(path), url);
    }
    return true;
}

void SavedCopy::rememberETag(const HttpResponse& response) const {
    if (const std::string etag = etagOf(response.header); !etag.empty()) settings().setStringForKey(url, etag);
}

}  // namespace tollan::network
