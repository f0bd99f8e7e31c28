// The race itself, without its score and its ending: the rider on the road that scrolls under it, steered by swipes.
#pragma once

#include "MiniGames/Parkour/MapNode.h"

class RaceWorld : public engine::ColorLayer {
public:
    enum class State { Waiting, Ready, Running, Over };

    struct Listener {
        std::function<void()> onCoin;
        /// The rider has no blood left, and the road has stopped.
        std::function<void()> onOver;
        /// Optional: the rider sets off.
        std::function<void()> onRun;
    };

    using Node::init;
    /// False when there is no rider, or no road for it.
    bool init(const engine::Ref<Rider>& rider, Listener listener);
    /// Puts the waiting rider at the start of a new road.
    void restart();
    /// The run begins with the next frame.
    void start();
    /// Goes on after a crash, some way back down the road.
    void goOn();
    void update(float seconds) override;

    State state() const { return state_; }
    /// How many landscapes have been laid in this run.
    int landscapeCount() const { return (segment_ + 1) / 2; }

private:
    void placeRider(float roadY);
    void setOff();
    void travel(float seconds);
    void extendRoad();
    void stop();
    void listenForSwipes();
    void steer(float swipe);

    State state_ = State::Waiting;
    MapNode* road_ = nullptr;
    Rider* rider_ = nullptr;
    Listener listener_;
    /// The number of the topmost segment.
    int segment_ = 0;
    /// Where the touch began, until it has asked for its one turn.
    std::optional<float> swipeStart_;
};
