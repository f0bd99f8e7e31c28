// What most of the game uses of the engine; precompiled. Skeletons, tile maps and physics are included where needed.
#pragma once

#include "Engine/Actions/Actions.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Standard.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Transition.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Storage/Value.h"
#include "Engine/Storage/ValueList.h"
