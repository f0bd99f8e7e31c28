// How work that arrives on a Java or an SDK thread reaches the game.
#pragma once

#include <functional>

#include "Engine/Scene/Director.h"

/// Runs the work in the game's next frame. It must own all that it uses.
inline void onGameThread(std::function<void()> work) {
    engine::director().scheduler().post(std::move(work));
}
