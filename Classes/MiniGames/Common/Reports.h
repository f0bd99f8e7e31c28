// What the arcade asks of the ad manager and tells the analytics.
#pragma once

#include "AppShell/AppShell.h"

namespace arcade {

void showGameBanner();
void hideBanner();
/// Arms the banner for a change of screens, and gives the seconds that the change waits for it.
float armTransitionBanner(const std::string& placement, KelbraTrackConst place);

// The mission is the town's level in target mode, and otherwise the current game.
void reportMissionBegun();
void reportMissionCompleted();
void reportMissionFailed(const char* reason);

}  // namespace arcade
