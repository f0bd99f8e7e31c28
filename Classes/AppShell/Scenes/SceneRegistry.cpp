#include "AppShell/Scenes/SceneRegistry.h"

#include "Engine/Engine.h"

namespace {

std::map<std::string, SceneRegistry::Factory>& factories() {
    static std::map<std::string, SceneRegistry::Factory> byName;
    return byName;
}

}  // namespace

bool SceneRegistry::add(const std::string& name, Factory factory) {
    factories()[name] = std::move(factory);
    return true;
}

engine::Ref<engine::Scene> SceneRegistry::create(const std::string& name) {
    if (factories().contains(name)) return factories().at(name)();
    engine::log::error("no scene is registered as \"%s\"", name.c_str());
    return nullptr;
}

std::vector<std::string> SceneRegistry::names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories()) names.push_back(name);
    return names;
}
