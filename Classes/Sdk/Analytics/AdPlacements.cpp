// The part of KelbraSta that counts the shows and clicks of ad placements.
#include <algorithm>
#include <utility>

#include "Sdk/Analytics/KelbraSta.h"
#include "Sdk/Analytics/Sta.h"
#include "Sdk/Config/AppConfig.h"
#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/JsonUtil.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

constexpr const char* action_adShow = "show";
constexpr const char* action_adClick = "click";
constexpr const char* adType_ad = "ad";
constexpr const char* adType_gift = "gift";

// Compares whole entries in upper case: a list of "us,de" matches a device that reports "De", but
// not one that reports "D".
bool isTrackedCountry() {
    const std::string list = StringUtil::trimAll(AppConfig::getInstance()->getStaCountries().c_str());
    std::vector<std::string> countries;
    StringUtil::split(StringUtil::toupper(list.c_str()).c_str(), ",", countries);
    return std::ranges::count(countries, StringUtil::toupper(device().getCountry().c_str())) > 0;
}

}  // namespace

// Both numbers are read before anything is assigned, so when either read throws, the token keeps
// its default state and is never half filled.
PlacementToken::PlacementToken(const std::string& text) {
    const tnjson::Document root = JsonUtil::parse(text);
    try {
        *this = {JsonUtil::intValue("/id", root), JsonUtil::intValue("/level", root)};
    } catch (const std::runtime_error&) {
        // Placements without a token are common, and not worth a report.
    }
}

// Writes the form that the constructor reads: id 12 and level 3 give {"id":12,"level":3}.
std::string PlacementToken::toString() const {
    return isValid() ? StringUtil::format(R"({"id":%d,"level":%d})", id, level) : "";
}

bool KelbraSta::shouldTrackAD() {
    std::lock_guard lock(mutex_);
    // The country is checked at the first call only, and later calls repeat that answer. The
    // calling thread may already hold the mutex by way of `onBannerLoaded`, so it has to be one
    // that its owner can lock again.
    if (!std::exchange(trackAdDecided, true)) trackAd = isTrackedCountry();
    return trackAd;
}

void KelbraSta::onAdAction(const char* action, PlacementToken token) {
    if (shouldTrackAD() && token.isValid())
        Sta::getInstance()->onEventAdAction(action, adType_ad, isPay(), token.id, token.level);
}

// Unlike a token's level, which goes out as it is, `kNoLevel` is replaced here by the level that
// `getLevelId` works out.
void KelbraSta::onUIAction(const char* action, int placement, int level) {
    if (shouldTrackAD())
        Sta::getInstance()->onEventAdAction(action, adType_gift, isPay(), placement, getLevelId(level));
}

void KelbraSta::onAdShow(const std::string& token) {
    onAdAction(action_adShow, PlacementToken(token));
}

void KelbraSta::onAdClick(const std::string& token) {
    onAdAction(action_adClick, PlacementToken(token));
}

void KelbraSta::onShowUI(int placement, int level) {
    onUIAction(action_adShow, placement, level);
}

void KelbraSta::onClickUI(int placement, int level) {
    onUIAction(action_adClick, placement, level);
}

// A show counts once the slot has both a valid token and a loaded banner, in whichever order they
// come. If the load came first, the new token is counted here; otherwise `onBannerLoaded` counts
// it later. The token must be stored before that call, which compares against it. Repeating the
// same token is not new and returns false.
bool KelbraSta::onShowBanner(const std::string& text, bool secondSlot) {
    std::lock_guard lock(mutex_);
    const PlacementToken token(text);
    const bool isNew = token.isValid() && token != bannerToken[secondSlot];
    bannerToken[secondSlot] = token.isValid() ? token : PlacementToken();
    return isNew && bannerLoaded[secondSlot] && onBannerLoaded(text, secondSlot);
}

bool KelbraSta::onBannerLoaded(const std::string& text, bool secondSlot) {
    std::lock_guard lock(mutex_);
    bannerLoaded[secondSlot] = true;
    if (!bannerToken[secondSlot].isValid() || bannerToken[secondSlot] != PlacementToken(text)) return false;
    onAdShow(text);
    return true;
}

void KelbraSta::onBannerFailToLoad(const std::string&, bool secondSlot) {
    std::lock_guard lock(mutex_);
    bannerLoaded[secondSlot] = false;
}

void KelbraSta::onHideBanner(bool secondSlot) {
    std::lock_guard lock(mutex_);
    // The loaded flag stays, so the same token shown again is new and counts at once, without
    // waiting for another load.
    bannerToken[secondSlot] = {};
}

}  // namespace tollan
