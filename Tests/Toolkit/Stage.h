// A scene for the toolkit's layers and dialogs to be shown on: a picture, and a button that counts the taps that reach
// it.
#pragma once

#include "Tests/AppShell/GameTest.h"
#include "Toolkit/Toolkit.h"

namespace driver {

/// Within a frame or two of game time.
constexpr float kFrameOrTwo = 2.1f * engine::kFrameSeconds;

class Stage : public engine::Layer {
public:
    /// Where a finger finds the button and none of the toolkit's own.
    static constexpr engine::Vec2 kFreeSpot{8, 300};
    /// The stage's button, pressed at the free spot.
    static Target freeSpot() { return pointOn("stageButton", kFreeSpot); }

    static engine::Ref<engine::Scene> scene() { return kb::sceneAround(engine::make<Stage>()); }

    /// Launches the game with a stage on top.
    static Stage& launch() {
        launchGameAt(scene);
        return waitFor<Stage>();
    }

    Stage() {
        kb::KBUIHelper::fixNodeToFullScreen(addChild(engine::Sprite::create("Images/title/town.jpg")));
        auto* button = addChild(engine::Button::create());
        button->setName("stageButton");
        button->setContentSize(contentSize());
        button->setPosition(contentSize().center());
        button->setOnClick([this] { ++taps; });
    }

    /// Adds a shared layer, as a scene's layout would.
    template <class T>
    T& embed() {
        return *addChild(kb::loadLayout<T>(T::kLayout, contentSize()));
    }

    int taps = 0;
};

}  // namespace driver
