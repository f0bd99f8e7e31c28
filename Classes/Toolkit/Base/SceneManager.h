// Switches between the title and the story's scenes by id. Each of those scenes enters itself in its own source file:
//     KB_REGISTER_SCENE(Drama, [](int dramaID) { return DramaScene::scene(dramaID); });
#pragma once

#include <functional>
#include <map>

#include "Engine/Scene/Scene.h"
#include "Toolkit/Base/Singleton.h"
#include "Toolkit/Data/SceneID.h"

namespace kb {

class SceneManager : public Singleton<SceneManager> {
public:
    using Factory = std::function<engine::Ref<engine::Scene>(int argument)>;

    bool registerScene(eSceneID id, Factory factory) { return factories().emplace(id, std::move(factory)).second; }

    /// Runs the game's first scene directly, and cross-fades to any later one. An unknown id changes nothing.
    void replaceSceneByID(eSceneID id, int argument = 0);

private:
    /// No switch records itself here, so only the id 0 is ever refused as the scene already shown.
    int lastSceneId_ = 0;

    /// Filled as the library loads, so it outlives the instance.
    static std::map<eSceneID, Factory>& factories() {
        static std::map<eSceneID, Factory> all;
        return all;
    }
};

}  // namespace kb

#define KB_REGISTER_SCENE(id, ...)                              \
    [[maybe_unused]] static const bool kRegistered##id##Scene = \
        ::kb::SceneManager::getInstance()->registerScene(::kb::eSceneID::id, __VA_ARGS__)
