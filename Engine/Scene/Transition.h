// Animated changes of scene. Give one to the director in place of the scene that it leads to.
// Both scenes run meanwhile, and only input is blocked.
#pragma once

#include "Engine/Scene/Scene.h"

namespace engine {

/// The base: draws both scenes, then its own children. A derived class starts its work in `onEnter`
/// and calls `finish` in the end.
class Transition : public Scene {
public:
    Transition(float seconds, Ref<Scene> incoming) : seconds_(seconds), incoming_(std::move(incoming)) {}

    Scene* incoming() const { return incoming_.get(); }
    Scene* outgoing() const { return outgoing_.get(); }

protected:
    float duration() const { return seconds_; }
    /// Hands over to the incoming scene in the next frame; both scenes become visible and return to the origin.
    void finish() { finished_ = true; }
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    friend class Director;

    float seconds_;
    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
    bool finished_ = false;
};

// Each gives null for a null scene.
namespace transition {

/// Fades the old scene into the colour, and the new one out of it.
Ref<Scene> fade(float seconds, Ref<Scene> scene, Color color = kBlack);
Ref<Scene> crossFade(float seconds, Ref<Scene> scene);

enum class Side { Left, Right, Top, Bottom };
/// The new scene comes in from that side and pushes the old one out.
Ref<Scene> slide(float seconds, Ref<Scene> scene, Side from);

}  // namespace transition
}  // namespace engine
