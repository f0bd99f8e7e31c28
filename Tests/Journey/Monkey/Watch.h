// Looks at every frame for the faults that neither crash nor log:
// - the scene stack grows, or still holds a scene under one of the places that play starts from;
// - a scene that has left the stack is not freed;
// - a looping sound goes on without its scene.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Scene.h"

namespace monkey {

class Watch {
public:
    /// What lies beneath the scene on top belongs to the test, and may stay.
    Watch();

    void look();

    /// The scene at the bottom of what the player has opened; null while it has been covered from its first frame.
    engine::WeakRef<engine::Scene> lowestScene() const { return stack_.at(floor_ - 1).scene; }

private:
    struct Seen {
        engine::WeakRef<engine::Scene> scene;
        std::string name;
        long lastFrame = 0;
    };

    void followStack();
    void checkStack() const;
    void checkLeftScenes();
    void checkLoops();
    std::string describeStack() const;

    int floor_;
    std::vector<Seen> stack_;
    std::vector<Seen> left_;
    std::map<engine::audio::EffectId, Seen> loopOwners_;
};

}  // namespace monkey
