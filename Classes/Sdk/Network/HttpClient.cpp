#include "Sdk/Network/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "Sdk/Network/Schedule.h"
#include "Sdk/Network/Utilities.h"

namespace tollan::network {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kSecureProtocols = "https";
constexpr long kMaxRedirects = 20;
constexpr int kPollMilliseconds = 50;
static_assert(kTooLarge == CURLE_FILESIZE_EXCEEDED);
constexpr std::chrono::seconds kExitPatience{1};

/// Appends the bytes unless they would pass the limit. The room grows with the text, but never past the limit either.
bool append(std::string& text, std::string_view bytes, size_t limit) {
    if (bytes.size() > limit - std::min(limit, text.size())) return false;
    const size_t needed = text.size() + bytes.size();
    if (needed > text.capacity()) text.reserve(std::min(limit, std::max(needed, 2 * text.capacity())));
    text.append(bytes);
    return true;
}

/// One transfer's libcurl handles. They are driven step by step, so that the transfer can be broken off.
class CURLRaii {
public:
    explicit CURLRaii(HttpResponse& response) : response_(response), request_(*response.request) {}
    CURLRaii(const CURLRaii&) = delete;
    CURLRaii& operator=(const CURLRaii&) = delete;

    ~CURLRaii() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
        curl_slist_free_all(headers_);
    }

    bool init(const HttpClient& client) {
        for (const std::string& line : request_.headers) headers_ = curl_slist_append(headers_, line.c_str());
        return set(CURLOPT_ERRORBUFFER, message_) && set(CURLOPT_TIMEOUT, long{client.getTimeoutForRead()}) &&
               set(CURLOPT_CONNECTTIMEOUT, long{client.getTimeoutForConnect()}) &&
               setSecurity(client.getSSLVerification()) && set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_ACCEPT_ENCODING, "") && set(CURLOPT_HTTPHEADER, headers_) &&
               set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1}) &&  // HTTP/2 would lower-case "ETag".
               set(CURLOPT_URL, request_.url.c_str()) && setSinks() && setMethod();
    }

    void perform(const std::atomic<bool>& brokenOff) {
        CURLcode result = isWebAddress(request_.url) ? run(brokenOff) : CURLE_UNSUPPORTED_PROTOCOL;
        if (tooLarge_) result = CURLE_FILESIZE_EXCEEDED;
        response_.code = result;
        if (result == CURLE_OK && curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response_.code) != CURLE_OK)
            response_.code = -1;
        response_.succeed = result == CURLE_OK && response_.code >= 200 && response_.code <= 299;
        if (!response_.succeed) response_.error = message_;
    }

private:
    template <class Value>
    bool set(CURLoption option, Value value) {
        return curl_easy_setopt(easy_, option, value) == CURLE_OK;
    }

    bool setSecurity(const std::string& bundle) {
        const bool secure = isSecureAddress(request_.url);
        return set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) &&
               (bundle.empty() || set(CURLOPT_CAINFO, bundle.c_str())) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? kSecureProtocols : kProtocols);
    }

    // An announced length over the limit ends the transfer before its body; the sink catches the rest.
    bool setSinks() {
        return set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.limit)) &&
               set(CURLOPT_WRITEFUNCTION, takeBody) && set(CURLOPT_WRITEDATA, this) &&
               set(CURLOPT_HEADERFUNCTION, takeHeader) && set(CURLOPT_HEADERDATA, this);
    }

    // A sink that takes less than it is given stops the transfer at once.
    static size_t takeBody(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<CURLRaii*>(self);
        return transfer.keep(transfer.response_.data, {bytes, count}, transfer.request_.limit) ? count : 0;
    }

    static size_t takeHeader(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<CURLRaii*>(self);
        return transfer.keep(transfer.response_.header, {bytes, count}, kHeaderLimit) ? count : 0;
    }

    bool keep(std::string& text, std::string_view bytes, size_t limit) {
        tooLarge_ = tooLarge_ || !append(text, bytes, limit);
        return !tooLarge_;
    }

    bool setBody() {
        return set(CURLOPT_POSTFIELDS, request_.body.data()) &&
               set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
    }

    bool followRedirects() { return set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, kMaxRedirects); }

    bool setMethod() {
        switch (request_.method) {
            case RequestMethod::GET:
                return followRedirects();
            case RequestMethod::POST:
                return setBody();
            case RequestMethod::PUT:
                return set(CURLOPT_CUSTOMREQUEST, "PUT") && setBody();
            case RequestMethod::DELETE:
                return set(CURLOPT_CUSTOMREQUEST, "DELETE") && followRedirects();
            default:
                return false;
        }
    }

    CURLcode run(const std::atomic<bool>& brokenOff) {
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) return CURLE_FAILED_INIT;
        int left = 0;
        while (!brokenOff && curl_multi_perform(multi_, &left) == CURLM_OK && left > 0) {
            curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
        const CURLMsg* outcome = curl_multi_info_read(multi_, &left);
        return outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    }

    HttpResponse& response_;
    const HttpRequest& request_;
    CURLM* multi_ = curl_multi_init();
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    bool tooLarge_ = false;
    char message_[CURL_ERROR_SIZE] = {};
};

}  // namespace

bool isWebAddress(const std::string& url) {
    const std::string lower = StringUtil::tolower(url.c_str());
    return (lower.starts_with("http://") || lower.starts_with("https://")) && !StringUtil::hasControlCharacter(url);
}

bool isSecureAddress(const std::string& url) {
    return isWebAddress(url) && StringUtil::tolower(url.c_str()).starts_with("https://");
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    if (const char* bundle = std::getenv("KELBRA_CA_FILE")) setSSLVerification(bundle);
    // Registered after the TLS library's own exit handler, so transfers end before that library is torn down.
    std::atexit(destroyInstance);
}

void HttpClient::destroyInstance() {
    HttpClient& client = *getInstance();
    std::unique_lock lock(client.mutex_);
    client.closed_ = true;
    client.threadEnded_.wait_for(lock, kExitPatience, [&] { return client.running_.empty(); });
    client.joinEndedThreads();
}

bool HttpClient::isIdle() const {
    std::lock_guard lock(mutex_);
    return running_.empty();
}

void HttpClient::sendImmediate(std::shared_ptr<HttpRequest> request) {
    if (!request) return;
    std::lock_guard lock(mutex_);
    startThread([this, request] { networkThreadAlone(request); });
}

void HttpClient::send(std::shared_ptr<HttpRequest> request) {
    if (!request) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(request));
    if (queue_.size() == 1) startThread([this] { networkThread(); });
}

// The caller holds the lock.
void HttpClient::startThread(std::function<void()> body) {
    if (closed_) return;
    joinEndedThreads();
    std::thread thread(
        [this](std::function<void()> work) {
            work();
            work = nullptr;  // What the transfer held goes before the thread hands itself over.
            endThread();
        },
        std::move(body));
    const std::thread::id id = thread.get_id();
    running_.emplace(id, std::move(thread));
}

/// The TLS library frees what it keeps for a thread only as the thread ends, after its body has returned. A thread
/// that was let go, as each once was, could still be ending when that library is torn down at exit, and then that
/// state was freed twice. So each thread is joined, at the latest at exit.
void HttpClient::endThread() {
    std::lock_guard lock(mutex_);
    if (auto self = running_.extract(std::this_thread::get_id())) ended_.push_back(std::move(self.mapped()));
    threadEnded_.notify_all();
}

// The caller holds the lock. The threads joined need it no more.
void HttpClient::joinEndedThreads() {
    for (std::thread& thread : ended_) thread.join();
    ended_.clear();
}

void HttpClient::networkThread() {
    for (std::unique_lock lock(mutex_); !queue_.empty(); queue_.pop_front()) {
        const auto request = queue_.front();
        lock.unlock();
        networkThreadAlone(request);
        lock.lock();
    }
}

void HttpClient::processResponse(HttpResponse& response) const {
    if (CURLRaii transfer(response); transfer.init(*this)) transfer.perform(closed_);
}

void HttpClient::networkThreadAlone(const std::shared_ptr<HttpRequest>& request) {
    const auto response = std::make_shared<HttpResponse>(HttpResponse{.request = request});
    processResponse(*response);
    if (closed_) return;
    Schedule::getInstance()->performFunctionInMainThread([this, response] {
        observer_.call(*response);
        if (response->request->callback) response->request->callback(this, response);
    });
}

}  // namespace tollan::network
