/*
 * Withholds clicked apps by two settings kept for each package, the time of its last click and its
 * number of clicks. A click writes both, and the check measures the time against this rule's own
 * wait. A new group with no app left to show gets its times cleared.
 */
#include "Sdk/Promotion/AppMethodManager.h"

#include <algorithm>

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/TimeManager.h"

namespace tollan {
namespace {

constexpr float kSecondsPerMinute = 60;

std::string waitKey(const PromotedApp& app) {
    return "AppMethodWait_" + app.getPackage();
}

std::string timesKey(const PromotedApp& app) {
    return "AppMethodTimes_" + app.getPackage();
}

}  // namespace

bool DisplayRule::appIsAvailable(const PromotedApp& app) const {
    const double sinceClick = TimeManager::getInstance()->getClientTime() - settings().getDoubleForKey(waitKey(app), 0);
    // With a method of 5 the wait is 300 seconds, and at exactly 300 the app is still withheld.
    return sinceClick > getMethod() * kSecondsPerMinute;
}

void DisplayRule::appOnClick(const PromotedApp& app) {
    if (!app.exists()) return;
    static std::mutex counting;  // The count is shared by all kinds.
    std::lock_guard lock(counting);
    settings().setDoubleForKey(waitKey(app), TimeManager::getInstance()->getClientTime());
    settings().setIntegerForKey(timesKey(app), appClickTimes(app) + 1);
}

int DisplayRule::appClickTimes(const PromotedApp& app) const {
    return settings().getIntegerForKey(timesKey(app), 0);
}

void DisplayRule::appOnSetNewGroup(const std::vector<PromotedApp>& group) {
    // Every app of the group is asked, not only those up to the first that may show.
    if (std::ranges::count_if(group, [this](const PromotedApp& app) { return appIsAvailable(app); }) > 0) return;
    Console::log("App method trigger clear! No apps can display");
    // Zero reads the same as a package that was never clicked. The click counts stay.
    for (const PromotedApp& app : group) settings().setDoubleForKey(waitKey(app), 0);
}

}  // namespace tollan
