// What nearly every screen uses of the toolkit. Tables, dialogs, tools and the shared layers are included where needed.
#pragma once

#include "Engine/Engine.h"
#include "Toolkit/Base/KBUIHelper.h"
#include "Toolkit/Base/LayoutBacked.h"
#include "Toolkit/Base/Localized.h"
#include "Toolkit/Base/Screen.h"
#include "Toolkit/Base/SoundManager.h"
