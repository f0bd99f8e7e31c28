// What nearly every scene uses of the shell: ads, analytics and the remote settings.
#pragma once

#include "AppShell/GameAnalyticsService.h"
#include "AppShell/Scenes/SceneRegistry.h"
#include "Platform/Ads/Placements.h"
#include "Platform/Ads/QNAD.h"
#include "Platform/Ads/QNADManager.h"
#include "Platform/Bridge/JSBCommonFunctions.h"
#include "Platform/Facades/QNSharers.h"
#include "Platform/Facades/QNSpread.h"
#include "Sdk/Config/AppConfig.h"
#include "Toolkit/Base/Screen.h"
