// Starts and steers the loopback server, Tests/Sdk/server, whose own text says what a rule may hold.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace sdktest {

struct Request {
    std::string method;
    std::string path;
    std::string headers;  ///< A line each.
    std::string body;     ///< Inflated.
    int status = 0;       ///< What it was, or will be, answered.
};

class Server {
public:
    /// With a folder it also speaks HTTPS, and leaves "authority.pem" there.
    explicit Server(const std::string& tlsFolder = "");
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// On port 7777, the promotion server's, of a loopback address that no other test's server has.
    std::string url(const std::string& path = "") const { return "http://" + authority() + path; }
    const std::string& host() const { return host_; }
    std::string authority() const { return host_ + ":" + std::to_string(port_); }
    std::string secureAuthority(const std::string& host) const { return host + ":" + std::to_string(securePort_); }
    std::string secureURL(const std::string& host) const { return "https://" + secureAuthority(host); }

    /// `members` are the rest of the rule's JSON object.
    void on(const std::string& path, const std::string& members) const;
    /// The same, with a body given as plain text.
    void reply(const std::string& path, const std::string& body, const std::string& members = "") const;
    void forgetRules() const { steer("forget"); }
    void releaseHeld() const { steer("release"); }

    /// Those whose path begins so, and whose body holds that text.
    std::vector<Request> requests(const std::string& path = "/", const std::string& containing = "") const;
    int count(const std::string& path, const std::string& containing = "") const {
        return static_cast<int>(requests(path, containing).size());
    }
    std::vector<std::string> bodies(const std::string& path) const;

private:
    std::string steer(const std::string& command, const std::string& body = "") const;

    pid_t process_ = 0;
    int input_ = -1;
    std::string host_;
    int port_ = 0;
    int securePort_ = 0;
};

}  // namespace sdktest
