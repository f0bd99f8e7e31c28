// Where the SDK's servers are. Each address is an environment variable and empty by default, and to an empty address
// nothing is ever sent.
#pragma once

#include <cstdlib>
#include <string>

namespace tollan {

struct BaseURL {
    const char* variable;

    bool isSet() const { return !value().empty(); }

    /// The address of a path below this one; empty while this one is not set.
    std::string operator/(const std::string& path) const {
        std::string base = value();
        if (base.empty()) return base;
        if (!base.ends_with('/')) base += '/';
        return base + path.substr(path.starts_with('/') ? 1 : 0);
    }

private:
    std::string value() const {
        const char* text = std::getenv(variable);
        return text ? text : "";
    }
};

constexpr BaseURL kTollanBaseURL{"KELBRA_API_URL"};
constexpr BaseURL kAppConfigBaseURL{"KELBRA_CONFIG_URL"};
constexpr BaseURL kLocalCBConfigBaseURL{"KELBRA_BANNER_URL"};
constexpr BaseURL kAnalyticsBaseURL{"KELBRA_ANALYTICS_URL"};

}  // namespace tollan
