// The white flash behind which a mini-scene is pushed or popped. It swallows every touch while it lasts.
#pragma once

#include <optional>

#include "Engine/Scene/Scene.h"
#include "Toolkit/Base/Singleton.h"

class TransitionFadeWithWhite : public kb::Singleton<TransitionFadeWithWhite> {
public:
    /// Pushes the scene, or with null pops the running one, when the screen is fully white.
    /// A request that comes before a running fade has switched is dropped; a later one waits for the fade's end.
    /// If the scene that asked is no longer on top by then, the request waits until that runs again.
    void pushOrPopScene(engine::Ref<engine::Scene> scene = nullptr);
    bool isFading() const { return white_.get() != nullptr; }

private:
    void begin();
    void switchScenes();
    void end();

    engine::WeakRef<engine::Node> white_;
    /// The scene to push, or null for a pop, until that has been done.
    std::optional<engine::Ref<engine::Scene>> request_;
    engine::WeakRef<engine::Scene> requester_;
};
