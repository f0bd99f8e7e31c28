// Where the SDK's servers are. The schemes, the promotion API server's port and the paths are the SDK's own; only the
// hosts are the deployment's, each an environment variable that is empty by default. While a host is empty, so is
// every address on it, and a request to an empty address fails without being sent.
#pragma once

#include <cstdlib>
#include <string>

namespace tollan {

struct BaseURL {
    std::string (*value)();

    bool isSet() const { return !value().empty(); }

    /// The address of a path below this one; empty while this one is not set.
    std::string operator/(const std::string& path) const {
        std::string base = value();
        if (base.empty()) return base;
        if (!base.ends_with('/')) base += '/';
        return base + path.substr(path.starts_with('/') ? 1 : 0);
    }
};

namespace address {

inline std::string setting(const char* variable) {
    const char* text = std::getenv(variable);
    return text ? text : "";
}

/// The scheme, the host that the variable names and the rest; empty while it names none.
inline std::string onHost(const char* scheme, const char* variable, const char* rest) {
    const std::string host = setting(variable);
    return host.empty() ? host : scheme + host + rest;
}

constexpr const char* kApiHost = "KELBRA_API_HOST";

}  // namespace address

/// The promotion API server: plain HTTP on port 7777.
constexpr BaseURL kTollanBaseURL{[] { return address::onHost("http://", address::kApiHost, ":7777/"); }};
/// The configuration store, whose configuration comes over HTTPS alone.
constexpr BaseURL kAppConfigBaseURL{
    [] { return address::onHost("https://", "KELBRA_CONFIG_HOST", "/vantorres/projconfig2/"); }};
/// The configuration store's lists of custom banners, over plain HTTP.
constexpr BaseURL kLocalCBConfigBaseURL{
    [] { return address::onHost("http://", "KELBRA_BANNER_HOST", "/vantorres/ccbconfig/config/"); }};
/// The analytics server: a setting of its own, with scheme, host and port; by default the promotion API server.
constexpr BaseURL kAnalyticsBaseURL{[] {
    const std::string own = address::setting("KELBRA_ANALYTICS_URL");
    return own.empty() ? address::onHost("http://", address::kApiHost, ":7777") : own;
}};

}  // namespace tollan
