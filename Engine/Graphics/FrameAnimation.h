// Actions that show a row of pictures on a sprite, and that fill a progress timer.
#pragma once

#include <string>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Graphics/SpriteFrame.h"

namespace engine::act {

/// Shows each frame in turn, and leaves the last one showing. A null frame keeps the one before it.
Action animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame);
Action animateFiles(const std::vector<std::string>& files, float secondsPerFrame);

/// From the timer's current percentage.
Action progressTo(float seconds, float percentage);

}  // namespace engine::act
