// What nearly every scene uses of the shell: ads, analytics and the remote settings.
#pragma once

#include "AppShell/Ads/Placements.h"
#include "AppShell/Ads/QNAD.h"
#include "AppShell/Ads/QNADManager.h"
#include "AppShell/Bridge/JSBCommonFunctions.h"
#include "AppShell/Facades/QNSharers.h"
#include "AppShell/Facades/QNSpread.h"
#include "AppShell/GameAnalyticsService.h"
#include "AppShell/Scenes/SceneRegistry.h"
#include "Sdk/Config/AppConfig.h"
#include "Toolkit/Base/Screen.h"
