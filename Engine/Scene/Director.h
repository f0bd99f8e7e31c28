// Runs the game: the scene stack, the overlay, time, events and input. It knows nothing of windows or GL.
// There is one, and it outlives every singleton of the game.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Events.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Scheduler.h"

namespace engine {

class ActionRunner;
class Transition;

constexpr int kFramesPerSecond = 60;
constexpr float kFrameSeconds = 1.f / kFramesPerSecond;
/// Pixels to a design unit, in pictures and render textures.
constexpr float kContentScale = 2;

class Director {
public:
    /// The view's size in pixels, as the backend made it.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    /// The window's size in design units. All of it is visible, and its origin is (0, 0).
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    // The stack changes at once; the switch comes in the next frame, or after a running transition, and only the
    // final top scene is entered. A null scene is logged and ignored.
    void pushScene(Ref<Scene> scene);
    /// On an empty stack this starts the first scene.
    void replaceScene(Ref<Scene> scene);
    /// The last scene cannot be popped.
    void popScene();
    void popToRootScene();
    /// During a transition, the incoming scene. Null before the first frame.
    Scene* runningScene() const { return running_.get(); }
    /// What is drawn in the running scene's place: during a transition, the transition, which draws both scenes.
    Scene* drawnScene() const;
    int sceneCount() const { return static_cast<int>(stack_.size()); }
    /// Whether a switch is pending or a transition runs. New touches and keys reach no scene meanwhile.
    bool isChangingScene() const;

    /// The overlay runs across all scenes, is drawn last and is asked first for touches. Setting it enters it.
    Node* overlay() const { return overlay_.get(); }
    void setOverlay(Ref<Node> overlay);

    Scheduler& scheduler() { return scheduler_; }
    EventBus& events() { return events_; }
    EventBus& notifications() { return notifications_; }
    Input& input() { return input_; }
    ActionRunner& actions() { return *actions_; }

    /// One frame: the scene switch, actions, timers, posted work. Does nothing while the animation is stopped.
    void step(float seconds = kFrameSeconds);
    void visit(Renderer& renderer);
    long frameCount() const { return frameCount_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }

    /// Asks the frame loop to end.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }
    /// Leaves and drops every scene and the overlay.
    void shutDown();

    void keepUntilFrameEnds(Ref<RefCounted> object) { keptForFrame_.push_back(std::move(object)); }

private:
    friend Director& director();
    Director();
    ~Director();

    Ref<Scene> unwrap(Ref<Scene> scene);
    void dropTop();
    void switchScenes();
    void beginTransition();
    void endTransition();
    void cleanUpDropped();

    Size frameSize_{540, 960};
    Size designSize_{320, 320.f * 960 / 540};
    std::vector<Ref<Scene>> stack_;
    std::vector<Ref<Scene>> dropped_;
    Ref<Scene> running_;
    Ref<Transition> pendingTransition_;
    Ref<Transition> transition_;
    Ref<Node> overlay_;
    std::vector<Ref<RefCounted>> keptForFrame_;

    Scheduler scheduler_;
    EventBus events_;
    EventBus notifications_;
    Input input_;
    std::unique_ptr<ActionRunner> actions_;

    long frameCount_ = 0;
    bool animating_ = true;
    bool quitting_ = false;
};

Director& director();

inline Size windowSize() {
    return director().designSize();
}

}  // namespace engine
