/*
 * Turns the arcade's banner requests into ad manager calls and its mission events into analytics
 * calls. Mission type and name are worked out afresh for each report from the game service's state
 * at that moment, so a begin and its matching end agree only if that state holds in between.
 */
#include "MiniGames/Common/Reports.h"

#include "MiniGames/MiniGameData.h"
#include "MiniGames/MiniGameService.h"

namespace arcade {
namespace {

std::string tokenOf(KelbraTrackConst place) {
    return QNAnalytics::getToken(place, -1);
}

const char* missionType() {
    return miniGames().isTargetMode() ? GAMissionTypeMiniGameTarget : GAMissionTypeMiniGameFree;
}

std::string missionName() {
    if (miniGames().isTargetMode()) return miniGames().getTargetModelLevelString();
    return MiniGameData::getInstance()->getMiniGameByID(miniGames().getGlobleGameId()).getTrackName();
}

}  // namespace

void showGameBanner() {
    QNADManager::showBanner(true, true, tokenOf(TrackMiniGameBanner));
}

void hideBanner() {
    QNADManager::showBanner(false, true, "");
}

// Arms the banner first and then reads the delay; the wait itself is left to the caller.
float armTransitionBanner(const std::string& placement, KelbraTrackConst place) {
    QNADManager::willShowHBanner(placement, tokenOf(place));
    return QNADManager::getHBannerButtonDelay();
}

void reportMissionBegun() {
    GameAnalyticsService::getInstance()->onMissionBegin(missionType(), missionName());
}

void reportMissionCompleted() {
    GameAnalyticsService::getInstance()->onMissionCompleted(missionType(), missionName());
}

void reportMissionFailed(const char* reason) {
    GameAnalyticsService::getInstance()->onMissionFailed(missionType(), missionName(), reason);
}

}  // namespace arcade
