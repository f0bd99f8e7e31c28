/*
 * Finds the factory registered for an id, has it build the scene from the argument, and gives that
 * to the director.
 */
#include "Toolkit/Base/SceneManager.h"

#include "Engine/Engine.h"

using namespace engine;

namespace kb {

constexpr float kCrossFadeSeconds = 0.25f;

void SceneManager::replaceSceneByID(eSceneID id, int argument) {
    if (static_cast<int>(id) == lastSceneId_) return log::warning("replace the same scene!");
    const auto factory = factories().find(id);
    if (factory == factories().end()) return log::warning("no scene has the id %d", static_cast<int>(id));
    const Ref<Scene> scene = factory->second(argument);
    // A cross-fade needs a running scene to fade from.
    director().replaceScene(director().runningScene() ? transition::crossFade(kCrossFadeSeconds, scene) : scene);
}

}  // namespace kb
