// The part of KelbraSta that counts the shows and clicks of ad placements.
#include <algorithm>

#include "Sdk/Analytics/KelbraSta.h"
#include "Sdk/Analytics/Sta.h"
#include "Sdk/Config/AppConfig.h"
#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/JsonUtil.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

constexpr const char* kShow = "show";
constexpr const char* kClick = "click";
constexpr const char* kAd = "ad";
constexpr const char* kOwnUI = "gift";

bool isTrackedCountry() {
    const std::string list = StringUtil::trimAll(AppConfig::getInstance()->getStaCountries().c_str());
    std::vector<std::string> countries;
    StringUtil::split(StringUtil::toupper(list.c_str()).c_str(), ",", countries);
    return std::ranges::count(countries, StringUtil::toupper(device().getCountry().c_str())) > 0;
}

}  // namespace

PlacementToken::PlacementToken(const std::string& text) {
    const tnjson::Document root = JsonUtil::parse(text);
    try {
        *this = {JsonUtil::intValue("/id", root), JsonUtil::intValue("/level", root)};
    } catch (const std::runtime_error&) {
        // Placements without a token are common, and not worth a report.
    }
}

std::string PlacementToken::toString() const {
    return isValid() ? StringUtil::format(R"({"id":%d,"level":%d})", id, level) : "";
}

bool KelbraSta::shouldTrackAD() {
    std::lock_guard lock(mutex_);
    if (!trackAd_) trackAd_ = isTrackedCountry();
    return *trackAd_;
}

void KelbraSta::trackAd(const char* action, const char* adType, PlacementToken token) {
    if (!shouldTrackAD() || (adType == kAd && !token.isValid())) return;
    Sta::getInstance()->onEventAdAction(action, adType, isPay(), token.id, token.level);
}

void KelbraSta::onAdShow(const std::string& token) {
    trackAd(kShow, kAd, PlacementToken(token));
}

void KelbraSta::onAdClick(const std::string& token) {
    trackAd(kClick, kAd, PlacementToken(token));
}

void KelbraSta::onShowUI(int placement, int level) {
    trackAd(kShow, kOwnUI, {placement, getLevelId(level)});
}

void KelbraSta::onClickUI(int placement, int level) {
    trackAd(kClick, kOwnUI, {placement, getLevelId(level)});
}

bool KelbraSta::onShowBanner(const std::string& text, bool secondSlot) {
    std::lock_guard lock(mutex_);
    BannerSlot& slot = banners_[secondSlot];
    const PlacementToken token(text);
    const bool isNew = token.isValid() && token != slot.token;
    slot.token = token.isValid() ? token : PlacementToken();
    return isNew && slot.loaded && onBannerLoaded(text, secondSlot);
}

bool KelbraSta::onBannerLoaded(const std::string& text, bool secondSlot) {
    std::lock_guard lock(mutex_);
    BannerSlot& slot = banners_[secondSlot];
    slot.loaded = true;
    if (!slot.token.isValid() || slot.token != PlacementToken(text)) return false;
    onAdShow(text);
    return true;
}

void KelbraSta::onBannerFailToLoad(const std::string&, bool secondSlot) {
    std::lock_guard lock(mutex_);
    banners_[secondSlot].loaded = false;
}

void KelbraSta::onHideBanner(bool secondSlot) {
    std::lock_guard lock(mutex_);
    banners_[secondSlot].token = {};
}

}  // namespace tollan
