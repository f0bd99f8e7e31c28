// The town's skeletons all lie beside an atlas of the same name, and are all made at one scale.
#pragma once

#include "Engine/Skeleton/Skeleton.h"
#include "Toolkit/Base/Screen.h"

/// `stem` is the path without ".json" or ".atlas".
inline engine::Ref<engine::Skeleton> createTownSkeleton(const std::string& stem) {
    return engine::Skeleton::create(stem + ".json", stem + ".atlas", sizeScale * 0.5f);
}
