// Scenes that a developer can open by name, with `kelbra --scene NAME`. A scene adds itself, in its own source file:
//     REGISTER_DEV_SCENE(MapScene);
//     const bool registered = SceneRegistry::add("FishingGame", [] { return MiniGameReminder::scene(7, false); });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"

class SceneRegistry {
public:
    using Factory = std::function<engine::Ref<engine::Scene>()>;

    /// Always true, so that it can initialise a constant at load. A scene may name another that `open` puts beneath it.
    static bool add(const std::string& name, Factory factory, const std::string& beneath = "");
    /// An unknown name is logged and gives null.
    static engine::Ref<engine::Scene> create(const std::string& name);
    /// Pushes the scene.
    static void open(const std::string& name);
    /// In alphabetical order.
    static std::vector<std::string> names();
};

/// Adds a class with a static `scene()` under its own name.
#define REGISTER_DEV_SCENE(Class)                                   \
    [[maybe_unused]] static const bool is##Class##InSceneRegistry = \
        SceneRegistry::add(#Class, [] { return Class::scene(); })
