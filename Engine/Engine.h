// What most of the game uses of the engine; precompiled. Skeletons, tile maps and physics are included where needed.
#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Base/Standard.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Storage/Value.h"
#include "Engine/Storage/ValueList.h"
