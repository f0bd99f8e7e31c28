// The shapes of request that the SDK sends: a POST, a compressed POST, and a GET that keeps a file up to date.
// Handlers run on the SDK main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Sdk/Network/HttpClient.h"

namespace tollan::network {

using ResponseHandler = std::function<void(const HttpResponse&)>;

constexpr long kNotModified = 304;
/// The response code of a reply that came whole but whose body its reader refused; `error` says why.
constexpr long kRefused = -2;

// The bytes that a reply of each kind may bring, counted after decompression, and that a saved copy of one may hold.
// Each leaves ample room above the largest real one, given beside it.
constexpr size_t kConfigurationLimit = 256 << 10;  ///< 1 KB
constexpr size_t kBannerListLimit = 256 << 10;     ///< 300 bytes a banner
constexpr size_t kPromotionLimit = 1 << 20;        ///< 500 bytes an app, and a list of more games holds a few dozen
constexpr size_t kAnalyticsLimit = 64 << 10;       ///< an acknowledgement of a few bytes
constexpr size_t kPictureLimit = 8 << 20;          ///< 125 KB for a full-screen picture
/// The width and the height that a picture's header may announce, checked before anything decodes it.
constexpr uint32_t kPictureSideLimit = 2048;  ///< 720 for a full-screen picture, 640 for a sticker's four frames

/// What a request is called in the reports of its response time and of its failure.
struct RequestNames {
    const char* timing;
    const char* failure;
};

/// Wraps a handler so that the time from now to an answer, or the failure, is reported first.
ResponseHandler reporting(RequestNames names, bool revalidating, ResponseHandler handler);

/// The limit is that of the reply.
void post(const std::string& url, std::string body, size_t limit, ResponseHandler handler);
/// False, with nothing sent and the handler not called, when the text cannot be compressed.
bool postCompressed(const std::string& url, const std::string& text, size_t limit, ResponseHandler handler);

/// Why a body that came whole may not be kept, or "" when it may.
using Vetting = std::function<std::string(std::string_view body)>;

/// The saved copy of a remote file, and the ETag that vouches for it.
struct SavedCopy {
    std::string url;
    std::string path;
    size_t limit;  ///< Of the reply, and of the file.

    /// Sends "If-None-Match" with the ETag stored under the URL, unless the caller withholds it. A body that the
    /// vetting refuses reaches the handler as a failed transfer with the code `kRefused`, and is reported as one.
    void conditionalGet(bool withETag, RequestNames names, ResponseHandler handler, Vetting vetting = {}) const;
    /// Whether the file holds this URL's body, the one that its stored ETag names.
    bool holdsBodyOfURL() const;
    /// Writes the response's body and, only then, remembers its ETag.
    bool save(const HttpResponse& response) const;
    /// Remembers the ETag of a body that is not kept, so that the copy that the file holds is what the server's "not
    /// modified" confirms from then on.
    void rememberETag(const HttpResponse& response) const;
};

}  // namespace tollan::network
