// The race's two cameras, as actions. The rider must outlive the node that runs one.
#pragma once

#include "Engine/Engine.h"

namespace NewFollow {

/// For the world: pans sideways by a part of the rider's way from the middle.
engine::Action sideways(const engine::Node& rider);
/// For the road: moves down with a rider that drifts back after a speed-up, so that it keeps its place on the road.
engine::Action steadyRoad(const engine::Node& rider);

}  // namespace NewFollow
