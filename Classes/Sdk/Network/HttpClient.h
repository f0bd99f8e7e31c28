// HTTP and HTTPS, off the main thread. Certificates and host names are always checked, no other scheme is spoken, a
// transfer that began on HTTPS never goes on over HTTP, and no reply may bring more than its request allows.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Sdk/Network/Guarded.h"
#include "Sdk/Network/Singleton.h"

namespace tollan::network {

class HttpClient;
struct HttpResponse;

enum class RequestMethod { GET, POST, PUT, DELETE, UNKNOWN };

/// What a reply's body may hold when its request names no limit of its own.
constexpr size_t kDefaultReplyLimit = 64 << 10;
/// The header lines of a transfer's replies, its redirects' included, may hold this much.
constexpr size_t kHeaderLimit = 64 << 10;
/// The response code of a reply that brought more than its request allows.
constexpr long kTooLarge = 63;

struct HttpRequest {
    RequestMethod method = RequestMethod::UNKNOWN;
    std::string url;
    std::string body;
    std::vector<std::string> headers;  ///< Whole lines.
    /// The bytes of body that the reply may bring, counted as they arrive, after decoding. Past it the transfer stops.
    size_t limit = kDefaultReplyLimit;
    /// Runs once, on the SDK main thread, however the transfer ends.
    std::function<void(HttpClient*, std::shared_ptr<HttpResponse>)> callback;
};

struct HttpResponse {
    std::shared_ptr<HttpRequest> request;
    bool succeed = false;  ///< The transfer was completed, with a status from 200 to 299.
    std::string data;      ///< Never more than the request's limit; what came before a refusal stays for a look.
    std::string header;    ///< Every reply's lines as they came, a redirect's first.
    long code = -1;        ///< The status, or libcurl's result when the transfer failed.
    std::string error;
};

bool isWebAddress(const std::string& url);
bool isSecureAddress(const std::string& url);

class HttpClient : public Singleton<HttpClient> {
public:
    static HttpClient* getInstance() { return &onlyOneForGood<HttpClient>(); }
    HttpClient();

    /// Runs the transfer on a thread of its own.
    void sendImmediate(std::shared_ptr<HttpRequest> request);
    /// Runs the transfer after those that were sent this way before it.
    void send(std::shared_ptr<HttpRequest> request);

    void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
    int getTimeoutForConnect() const { return connectTimeout_; }
    /// For the whole transfer.
    void setTimeoutForRead(int seconds) { readTimeout_ = seconds; }
    int getTimeoutForRead() const { return readTimeout_; }
    /// The file of authorities to trust in place of the system's. The setting KELBRA_CA_FILE gives the first.
    void setSSLVerification(const std::string& bundle) { bundle_.set(bundle); }
    std::string getSSLVerification() const { return bundle_.get(); }

    bool isIdle() const;
    /// Hears every finished transfer on the SDK main thread, just before the request's own callback. For diagnostics.
    void setObserver(std::function<void(const HttpResponse&)> observer) { observer_.set(std::move(observer)); }

    /// Breaks off every transfer, without callbacks, and starts no more. It happens by itself at exit.
    static void destroyInstance();

private:
    void startThread(std::function<void()> body);
    void endThread();
    void joinEndedThreads();
    void networkThread();
    void networkThreadAlone(const std::shared_ptr<HttpRequest>& request);
    void processResponse(HttpResponse& response) const;

    std::atomic<int> connectTimeout_ = 45;
    std::atomic<int> readTimeout_ = 60;
    Guarded<std::string> bundle_;
    Guarded<std::function<void(const HttpResponse&)>> observer_;
    std::atomic<bool> closed_ = false;

    mutable std::mutex mutex_;
    std::condition_variable threadEnded_;
    std::map<std::thread::id, std::thread> running_;  ///< Those whose body has not returned.
    std::vector<std::thread> ended_;                  ///< Those whose body has returned, still to be joined.
    std::deque<std::shared_ptr<HttpRequest>> queue_;  ///< The head is in transfer.
};

}  // namespace tollan::network
