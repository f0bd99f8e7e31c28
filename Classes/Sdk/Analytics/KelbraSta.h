// The SDK's game analytics, as far as the game calls them. Until they are started, events are dropped.
#pragma once

#include <string>

namespace tollan {

class KelbraSta {
public:
    static KelbraSta* getInstance() {
        static KelbraSta instance;
        return &instance;
    }

    std::string getToken(int id, int level) {
        return "{\"id\":" + std::to_string(id) + ",\"level\":" + std::to_string(level == -1 ? 1 : level) + "}";
    }
    void onAdShow(const std::string&) {}
    void onAdClick(const std::string&) {}
    void onShowBanner(const std::string&, bool) {}
    void onBannerLoaded(const std::string&, bool) {}
    void onHideBanner(bool) {}
    void onShowUI(int, int) {}
    void onClickUI(int, int) {}
    void onPlayLevel(int) {}
    void onLevelEnd(int, bool) {}
};

}  // namespace tollan
