/*
 * Forwards the scenes' reports to QNAnalytics, or to KelbraSta when a banner is hidden, and drops
 * those without a name or place. A mission's id is the prefix joined to the name, so its begin and
 * its end must be given the same pair to count as one mission.
 */
#include "AppShell/GameAnalyticsService.h"

#include "Platform/Facades/QNSpread.h"
#include "Sdk/Analytics/KelbraSta.h"

void GameAnalyticsService::refreshUserInfo() {
    QNAnalytics::setGameServer(QNSpread::getAppVersion());
}

void GameAnalyticsService::itemOnUse(const std::string& item, int count) {
    // Only the name is checked; a count of zero or less is passed on as it is.
    if (!item.empty()) QNAnalytics::onItemUse(item, count);
}

void GameAnalyticsService::onMissionBegin(const char* prefix, const std::string& name) {
    if (!name.empty()) QNAnalytics::onMissionBegin(prefix + name);
}

void GameAnalyticsService::onMissionCompleted(const char* prefix, const std::string& name) {
    if (!name.empty()) QNAnalytics::onMissionCompleted(prefix + name);
}

void GameAnalyticsService::onMissionFailed(const char* prefix, const std::string& name, const std::string& cause) {
    if (!name.empty()) QNAnalytics::onMissionFailed(prefix + name, cause);
}

std::function<int()> GameAnalyticsService::getLevelGetter() const {
    return levelGetter_ ? levelGetter_ : [] { return 0; };
}

void GameAnalyticsService::onHideBanner() {
    tollan::KelbraSta::getInstance()->onHideBanner(false);
}

void GameAnalyticsService::report(const char* event, const std::string& where) {
    // The place travels as the event's single parameter, ShowTime.
    if (!where.empty()) QNAnalytics::onEvent(event, {{"ShowTime", where}}, QNAnalytics::kToKit);
}
