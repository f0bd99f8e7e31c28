/*
 * Tests the layers under the promotion code against a real local server: HTTP transfers, typed
 * requests and replies, settings, files and base addresses. The helper transfer sends one raw
 * request through HttpClient, while outcomes sends a typed one through WebManager; both return
 * only when the work is done, so the results can be compared at once. Failures are judged by the
 * response's code or by the reported errors, and what was really sent by the server's own record
 * of requests.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "Sdk/Network/Addresses.h"
#include "Sdk/Network/HttpClient.h"
#include "Sdk/Network/JsonUtil.h"
#include "Sdk/Network/WebManager.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace tollan::network {

// GoogleTest finds this by the argument's namespace, so it has to stand in that of HttpResponse.
// It prints sizes, because a failed expectation would otherwise dump bodies of a megabyte.
void PrintTo(const HttpResponse& response, std::ostream* out) {
    *out << "code " << response.code << " with " << response.data.size() << " bytes of body and "
         << response.header.size() << " of headers";
}

}  // namespace tollan::network

namespace sdktest {
namespace {

using namespace network;

// Makes one request and waits for its answer. The callback writes to a local by reference, which
// holds because the function does not return before the callback has run.
HttpResponse transfer(RequestMethod method, const std::string& url, size_t limit = kDefaultReplyLimit) {
    std::optional<HttpResponse> answer;
    HttpClient::getInstance()->sendImmediate(std::make_shared<HttpRequest>(HttpRequest{
        .method = method, .url = url, .limit = limit, .callback = [&](auto, auto response) { answer = *response; }}));
    tickUntil([&] { return answer.has_value(); });
    return *answer;
}

/// Whether each callback told of a success.
template <class Body, class Reply>
std::vector<bool> outcomes(void (WebManager::*send)(const Body&, WebManager::Callback<Reply>), const Body& body = {}) {
    // Holds one entry for each callback, so a test that expects a single element also proves that
    // the callback came exactly once.
    std::vector<bool> heard;
    (WebManager::getInstance()->*send)(body, [&, mainThread = std::this_thread::get_id()](const Reply& reply) {
        // Replies have to be delivered on the thread that sent the request, not on the one that
        // made the transfer.
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        heard.push_back(reply.getSuccess());
    });
    // Has to come before the return, as the callback writes to heard by reference.
    settle();
    return heard;
}

using Network = SdkTest;

TEST_F(Network, SettingsSurviveAKillExactly) {
    // Spaces, an equals sign, a colon, a hash and non-Latin text: characters that could break a
    // simple format of keys and values.
    const std::string key = "https://host/a b=c:d#照片";
    runAndKill([&] {
        EXPECT_EQ(device().getCountry(), "de");
        settings().setStringForKey(key, "\"😀\"\n");
        settings().setDoubleForKey("time", kStartTime + 0.1);
        // Writes from a second thread too, and joins it so that the write has been made before the
        // process is killed.
        std::thread([] { settings().setIntegerForKey("count", -7); }).join();
    });
    run([&] {
        EXPECT_EQ(settings().getStringForKey(key), "\"😀\"\n");
        // Compared for exact equality, so the number must be stored with all its digits.
        EXPECT_EQ(settings().getDoubleForKey("time", 0), kStartTime + 0.1);
        EXPECT_EQ(settings().getIntegerForKey("count", 0), -7);
        EXPECT_TRUE(settings().getBoolForKey("never set", true));
    });
}

TEST_F(Network, AShortWriteFailsAndLeavesTheOldFile) {
    run([&] {
        ASSERT_TRUE(files().writeStringToFile("old", data + "file"));
        // Going over the file size limit raises this signal, which by default ends the process.
        // Ignored, it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // 1 << 20 is 1 MiB, for both the soft and the hard limit. The write below wants 2 MiB, so
        // it gets part of the way and then stops.
        const rlimit limit{1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(files().writeStringToFile(std::string(2 << 20, 'x'), data + "file"));
        // The old text can survive only if the new one is not written straight over it.
        EXPECT_EQ(files().getStringFromFile(data + "file"), "old");
    });
}

TEST_F(Network, AFileOfTheDeviceThatCannotBeReadGivesNoBytesAndAMissingPackagedOneNothing) {
    run([&] {
        ASSERT_TRUE(files().writeStringToFile("bytes", data + "file"));
        // A path on the device that is missing or is a folder gives empty bytes, whereas a missing
        // packaged file, or no path, gives no value at all. The text form below returns empty for
        // both.
        for (const auto& [path, read] : std::vector<std::pair<std::string, std::optional<std::string>>>{
                 {data + "file", "bytes"},
                 {data + "missing", ""},
                 {data, ""},
                 {"", std::nullopt},
                 {"Configs/JSON/missing.json", std::nullopt},
                 {"assets/Configs/JSON/missing.json", std::nullopt},
             }) {
            EXPECT_EQ(files().getDataFromFile(path), read) << path;
            EXPECT_EQ(files().getStringFromFile(path), read.value_or("")) << path;
        }
        EXPECT_THAT(files().getDataFromFile("assets/Configs/JSON/appconfig.json"), Optional(StartsWith("{")));
    });
}

TEST_F(Network, OnlyTheHostsAreSetAndTheAnalyticsServerIsThePromotionServerByDefault) {
    // Builds the addresses anew on each call, so the changes to the environment below take effect.
    // The slash operator leaves exactly one slash, whether or not the path brings its own.
    const auto addresses = [] {
        return std::vector<std::string>{kTollanBaseURL / "app/init", kAnalyticsBaseURL / "/sta/pay",
                                        kAppConfigBaseURL / "demo.app/1.2.3.json",
                                        kLocalCBConfigBaseURL / "android/1.0.0.json"};
    };
    setenv("KELBRA_API_HOST", "api.example", 1);
    setenv("KELBRA_CONFIG_HOST", "store.example", 1);
    // This host brings its own port, which passes into the address as it is; the plain API host
    // above gets 7777.
    setenv("KELBRA_BANNER_HOST", "store.example:8080", 1);
    EXPECT_THAT(addresses(), ElementsAre("http://api.example:7777/app/init", "http://api.example:7777/sta/pay",
                                         "https://store.example/vantorres/projconfig2/demo.app/1.2.3.json",
                                         "http://store.example:8080/vantorres/ccbconfig/config/android/1.0.0.json"));
    // Takes a whole base with scheme and port, unlike the host settings, and replaces the
    // promotion server for analytics.
    setenv("KELBRA_ANALYTICS_URL", "https://sta.example:9000", 1);
    EXPECT_EQ(kAnalyticsBaseURL / "/sta/pay", "https://sta.example:9000/sta/pay");
    pointAddressesAt("");
    // A base with no host gives an empty address, not a path without a server.
    EXPECT_THAT(addresses(), Each(IsEmpty()));
}

TEST_F(Network, ARequestToAServerWithNoHostIsSentNowhereAndCallsBackOnceAsAFailure) {
    pointAddressesAt("");
    run([] {
        EXPECT_THAT(outcomes(&WebManager::sendInitRequest), ElementsAre(false));
        EXPECT_THAT(outcomes(&WebManager::sendActionRequest), ElementsAre(false));
        std::vector<std::string> bodies;
        WebManager::getInstance()->sendAppConfigRequest([&](const RespondItemAppConfig& reply, auto& body) {
            // The reply counts neither as a success nor as permission to use the saved copy.
            EXPECT_FALSE(reply.getSuccess() || reply.getUseCache());
            bodies.push_back(body);
        });
        settle();
        // A single element shows that the callback came once, and that it passed an empty body.
        EXPECT_THAT(bodies, ElementsAre(""));
        EXPECT_THAT(takeErrors(), ElementsAre("TNError_NetworkError Init Request de|Code: 1",
                                              "TNError_NetworkError Action Request de|Code: 1",
                                              "TNError_NetworkError AppConfig Request de|Code: 1"));
    });
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Network, InitSucceedsWhateverItsBody) {
    server.reply("/app/init", "junk");
    run([] {
        TracedItemInit body;
        body.fillFromDevice();
        EXPECT_THAT(outcomes(&WebManager::sendInitRequest, body), ElementsAre(true));
    });
    // The recorded fields are method, path, headers, body and status.
    EXPECT_THAT(server.requests(), ElementsAre(FieldsAre("POST", "/app/init", _, R"({"device_id":"d1"})", 200)));
}

TEST(TypedReads, NameTheirPointerInQuotesTheWholeDocumentToo) {
    using Read = std::function<void(const std::string&, const tnjson::Value&)>;
    const Read asText = [](auto& key, auto& root) { JsonUtil::stringValue(key, root); };
    const Read asInt = [](auto& key, auto& root) { JsonUtil::intValue(key, root); };
    // An empty pointer means the whole document and still appears in quotes. 2.5 read as an int is
    // refused, not rounded to 2.
    const std::tuple<std::string, std::string, Read, std::string> cases[] = {
        {"", "[1]", asText, R"(Deserialize Error: "" value is not string)"},
        {"", "{}", JsonUtil::arrayValue, R"(Deserialize Error: "" value is not array)"},
        {"/a", "{}", asText, R"(Deserialize Error: "/a" is not found)"},
        {"/a", R"({"a":2.5})", asInt, R"(Deserialize Error: "/a" value is not int)"},
    };
    for (const auto& [key, text, read, message] : cases) {
        const tnjson::Document document = JsonUtil::parse(text);
        EXPECT_THAT([&] { read(key, document); }, ThrowsMessage<std::runtime_error>(message)) << text;
    }
}

TEST_F(Network, ActionsAreCompressed) {
    TracedItemActionGroup body;
    TracedItemClickSingle click;
    click.setTargetPackage("a.b.c");
    body.setClickItems({click});
    run([&] { EXPECT_THAT(outcomes(&WebManager::sendActionRequest, body), ElementsAre(true)); });
    // The recorded body equals the plain serialized text though the header announces gzip, so the
    // compressed bytes must unpack to exactly that.
    EXPECT_THAT(server.requests(), ElementsAre(FieldsAre("POST", "/app/action", HasSubstr("Content-Encoding: gzip\n"),
                                                         body.serialize(), 200)));
}

TEST_F(Network, FailuresAreReportedOnceWithTheCountry) {
    server.on("/track/event", R"("status":500)");
    // The first pass meets a server that answers 500. The address is then changed at the end of
    // the loop, so the second pass finds nothing listening and reports 7.
    for (const char* code : {"500", "7"}) {
        run([&] {
            EXPECT_THAT(outcomes(&WebManager::sendUserTrackRequest), ElementsAre(false));
            EXPECT_THAT(takeErrors(),
                        ElementsAre(std::string("TNError_NetworkError User Track Request de|Code: ") + code));
        });
        pointAddressesAt(kClosedHost);
    }
}

TEST_F(Network, BadRepliesAreReportedOnceAndCrashNothing) {
    // 200,000 arrays, one inside another: a parser or destructor that recursed for each level
    // could run out of stack.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    const std::string json = "TNError_JsonError RespondItemScreenStart Deserialize Error: ";
    // The whole nested text parses and fails only on the missing "/time", while its first half is
    // never closed and gives no document. 1e400 is beyond the range of a double, about 1.8e308,
    // and is refused as well.
    const std::pair<std::string, std::string> cases[] = {
        {R"("body":"{\"err\":\"no\"}")", "TNError_ServerReturnError RespondItemScreenStart no"},
        {R"("body":"{\"err\":7}")", "TNError_ServerReturnError RespondItemScreenStart Undefine"},
        {R"("cut":true)", "TNError_NetworkError Screen Start Request de|Code: 18"},
        {R"("body":"{\"time\":1,")", json + "json result is null."},
        {R"("group":{"cache":3.0})", json + R"("/cache" value is not int)"},
        {R"("group":{"apps":{}})", json + R"("/apps" value is not array)"},
        {R"("group":{"apps":[7]})", R"(TNError_JsonError AppScreenItem Deserialize Error: "/package" is not found)"},
        {R"("body":")" + deep + '"', json + R"("/time" is not found)"},
        {R"("body":")" + deep.substr(0, 200'000) + '"', json + "json result is null."},
        {R"("body":"{\"time\":1e400}")", json + "json result is null."},
        {R"("group":{"name":")" + std::string(12'000'000, 'x') + R"("})",
         "TNError_NetworkError Screen Start Request de|Code: 63"},
    };
    run([&] {
        for (const auto& [rule, report] : cases) {
            server.on("/app/start", rule);
            EXPECT_THAT(outcomes(&WebManager::sendScreenStartRequest), ElementsAre(false));
            EXPECT_THAT(takeErrors(), ElementsAre(report));
        }
        // This reply expects an array at its root, so the nested text gets further here than in
        // the table above.
        EXPECT_FALSE(RespondItemLocalCB().deserialize(deep));
        // Empties the record, so that the next check sees only the report of the object.
        takeErrors();
        EXPECT_FALSE(RespondItemLocalCB().deserialize(R"({"err":"no"})"));
        EXPECT_THAT(takeErrors(),
                    ElementsAre("TNError_JsonError RespondItemLocalCB Deserialize Error: root value is not array"));
    });
}

TEST_F(Network, OnlyAGetFollowsARedirectAndOnlyToTheWeb) {
    // A location without a host, which the client has to resolve against the server it asked.
    server.on("/moved", R"("status":302,"headers":["Location: /here"])");
    server.reply("/here", "found");
    server.on("/local", R"("status":302,"headers":["Location: file:///etc/passwd"])");
    run([&] {
        EXPECT_THAT(transfer(RequestMethod::GET, server.url("/moved")), FieldsAre(_, true, "found", _, 200, ""));
        // A POST ends with the 302 itself, so its body is not sent on to another address.
        EXPECT_THAT(transfer(RequestMethod::POST, server.url("/moved")), FieldsAre(_, false, _, _, 302, _));
        for (const std::string& url :
             {server.url("/local"), std::string("file:///etc/passwd"), server.url().substr(7)}) {
            EXPECT_THAT(transfer(RequestMethod::GET, url), FieldsAre(_, false, Not(HasSubstr("root")), _, 1, _)) << url;
        }
    });
}

TEST_F(Network, AReplyStopsAtItsLimitWhateverItsShape) {
    // 1 MiB. A body of exactly this size passes below, and one byte more is refused.
    constexpr size_t kLimit = 1 << 20;
    const std::string filler = R"("X-Filler: )" + std::string(100, 'x') + '"';
    std::string headers = filler;
    // With the first one this makes 1001 lines of 110 characters, about 110 KB of headers, while
    // the body stays small.
    for (int line = 0; line < 1000; ++line) headers += "," + filler;
    const std::pair<const char*, std::string> cases[] = {
        {"/inflating", R"("padded":2147483648,"gzip":true)"},
        {"/unsized", R"("padded":52428800)"},
        {"/announced", R"("body":")" + std::string(kLimit + 1, 'x') + '"'},
        {"/headers", R"("headers":[)" + headers + "]"},
    };
    for (const auto& [path, rule] : cases) server.on(path, rule);
    server.reply("/whole", std::string(kLimit, 'x'));
    run([&] {
        for (const auto& [path, rule] : cases) {
            const HttpResponse response = transfer(RequestMethod::GET, server.url(path), kLimit);
            // The body and the headers are each checked against their own limit, and both kinds of
            // excess give the same code.
            EXPECT_THAT(response, FieldsAre(_, false, SizeIs(Le(kLimit)), SizeIs(Le(kHeaderLimit)), kTooLarge, _))
                << path;
        }
        EXPECT_THAT(transfer(RequestMethod::GET, server.url("/whole"), kLimit),
                    FieldsAre(_, true, SizeIs(kLimit), _, 200, _));
    });
}

TEST_F(Network, QueuedRequestsGoOneAfterAnother) {
    run([&] {
        // The unknown method in the middle sends nothing, but it must not hold up the request
        // queued behind it.
        for (const RequestMethod method : {RequestMethod::PUT, RequestMethod::UNKNOWN, RequestMethod::DELETE}) {
            HttpClient::getInstance()->send(std::make_shared<HttpRequest>(HttpRequest{method, server.url("/thing")}));
        }
        settle();
    });
    EXPECT_THAT(server.requests(), ElementsAre(Field(&Request::method, "PUT"), Field(&Request::method, "DELETE")));
}

using SecureNetwork = SdkTest;

TEST_F(SecureNetwork, NeverGoesOnOverPlainHttp) {
    // Three redirects: from secure to plain, from secure to secure and from plain to secure. Only
    // the first is refused.
    server.on("/down", "\"status\":302,\"headers\":[\"Location: " + server.url("/here") + "\"]");
    server.on("/across", "\"status\":302,\"headers\":[\"Location: " + server.secureURL("localhost") + "/here\"]");
    server.on("/up", "\"status\":302,\"headers\":[\"Location: " + server.secureURL("localhost") + "/here\"]");
    server.reply("/here", "found");
    run([&] {
        const std::string secure = server.secureURL("localhost");
        EXPECT_THAT(transfer(RequestMethod::GET, secure + "/down"), FieldsAre(_, false, "", _, 1, _));
        EXPECT_THAT(transfer(RequestMethod::GET, secure + "/across"), FieldsAre(_, true, "found", _, 200, _));
        EXPECT_THAT(transfer(RequestMethod::GET, server.url("/up")), FieldsAre(_, true, "found", _, 200, _));
    });
    // One request each from "/across" and "/up"; the refused redirect did not reach the plain
    // address.
    EXPECT_EQ(server.count("/here"), 2);
}

TEST_F(SecureNetwork, NeedsATrustedCertificateForTheRightHost) {
    constexpr long kNotVerified = 60;
    run([&] {
        EXPECT_EQ(HttpClient::getInstance()->getSSLVerification(), data + "authority.pem") << "as the setting says";
        // The same server is asked before and after this change, so the refusal comes from the
        // setting and not from the certificate.
        HttpClient::getInstance()->setSSLVerification("");
        EXPECT_EQ(transfer(RequestMethod::GET, server.secureURL("localhost")).code, kNotVerified);
        HttpClient::getInstance()->setSSLVerification(data + "authority.pem");
        // The authority is known again, but the certificate is not for this name, so the same
        // server is still refused.
        EXPECT_EQ(transfer(RequestMethod::GET, server.secureURL("127.0.0.1")).code, kNotVerified);
        EXPECT_EQ(transfer(RequestMethod::GET, server.secureURL("localhost")).code, 200);
    });
}

size_t threadsNow() {
    // Linux lists one entry here for each thread of the process, so the number of entries is the
    // number of threads at this moment.
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

// At exit the TLS library is torn down. A transfer's thread that is still ending then frees the state that the
// library kept for it a second time.
TEST_F(SecureNetwork, NoTransferThreadIsLeftOnceTheClientIsClosed) {
    constexpr int kTransfers = 8;
    server.reply("/here", "found");
    run([&] {
        std::thread([] {}).join();  // The thread sanitizer starts a thread of its own with the first one made.
        // The baseline has to be taken after that first thread and before the client starts its
        // own.
        const size_t before = threadsNow();
        HttpClient& client = *HttpClient::getInstance();
        for (int count = 0; count < kTransfers; ++count) {
            // The requests carry no callback, so nothing has to be ticked; the loop after them
            // just waits until the client has none running.
            client.sendImmediate(
                std::make_shared<HttpRequest>(HttpRequest{.url = server.secureURL("localhost") + "/here"}));
        }
        while (!client.isIdle()) std::this_thread::yield();
        HttpClient::destroyInstance();
        // Counted at once and without a grace period: destroying the client has to wait for its
        // threads to end, and one that is still finishing would be counted.
        EXPECT_EQ(threadsNow(), before);
    });
}

}  // namespace
}  // namespace sdktest
