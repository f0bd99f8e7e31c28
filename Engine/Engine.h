// What most of the game uses of the engine; precompiled. Skeletons, tile maps and physics are included where needed.
#pragma once

#include "Engine/Base/Standard.h"
