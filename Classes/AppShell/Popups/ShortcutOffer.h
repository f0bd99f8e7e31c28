// The panel that offers to add the game to the home screen.
#pragma once

#include "Engine/Scene/Layer.h"

/// Null when its picture is missing.
engine::Ref<engine::Layer> createShortcutOffer(std::function<void()> onAdd, std::function<void()> onClose);
