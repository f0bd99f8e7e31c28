/*
 * Maps names to scene factories, filled by add and read when a scene is created or opened.
 */
#include "AppShell/Scenes/SceneRegistry.h"

#include "Engine/Engine.h"

namespace {

struct Entry {
    SceneRegistry::Factory factory;
    std::string beneath;
};

// The map is made on first use, so add works from static initialisers in whatever order the source
// files run theirs.
std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> byName;
    return byName;
}

}  // namespace

bool SceneRegistry::add(const std::string& name, Factory factory, const std::string& beneath) {
    // A name added twice keeps the later entry.
    entries()[name] = {std::move(factory), beneath};
    return true;
}

engine::Ref<engine::Scene> SceneRegistry::create(const std::string& name) {
    if (entries().contains(name)) return entries().at(name).factory();
    engine::log::error("no scene is registered as \"%s\"", name.c_str());
    return nullptr;
}

void SceneRegistry::open(const std::string& name) {
    // The scene beneath is pushed first, with its own beneath before it, so these names must not
    // form a circle.
    if (entries().contains(name) && !entries()[name].beneath.empty()) open(entries()[name].beneath);
    engine::director().pushScene(create(name));
}

std::vector<std::string> SceneRegistry::names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries()) names.push_back(name);
    return names;
}
