// The animated fingers of a GameGuideLayer. Their "world" positions are used in the guide's own space.
#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

class GameGuideNode : public engine::Node {
public:
    /// What the finger asks for, in world coordinates. A tap begins and ends on the same point.
    struct Gesture {
        engine::Vec2 from;
        engine::Vec2 to;

        bool isTap() const { return from == to; }
    };

    /// Has the finger's pictures made ready for the driver while they are held, so that the frame that first shows a
    /// finger need not decode or copy them.
    static std::vector<engine::Ref<engine::Texture>> loadFingerAhead();

    /// Starts the finger's cycle from its beginning, also when it is showing already.
    void show();
    void hide();
    bool isShowing() const { return finger_ && finger_->isShown(); }
    virtual Gesture gesture() const = 0;

protected:
    /// Puts a finger that has just been made where its first cycle begins.
    virtual void place(Node& finger) const { rewind(finger); }
    /// Puts the finger back where every later cycle begins.
    virtual void rewind(Node& finger) const = 0;
    virtual engine::Action cycle() const = 0;

private:
    Node* finger_ = nullptr;
};

/// A finger that drags from one point to another.
class GameMoveGuideNode : public GameGuideNode {
public:
    GameMoveGuideNode(engine::Vec2 start, engine::Vec2 end) : start_(start), end_(end) {}

    // New positions hold from the next `show` on.
    engine::Vec2 getStartWorldPos() const { return start_; }
    void setStartWorldPos(engine::Vec2 start) { start_ = start; }
    engine::Vec2 getEndWorldPos() const { return end_; }
    void setEndWorldPos(engine::Vec2 end) { end_ = end; }
    Gesture gesture() const override { return {toWorld(start_), toWorld(end_)}; }

private:
    /// At the size its layout gives it.
    void place(Node& finger) const override { finger.setPosition(start_); }
    void rewind(Node& finger) const override;
    engine::Action cycle() const override;

    engine::Vec2 start_;
    engine::Vec2 end_;
};

/// A finger that pulses on a point.
class GameClickGuideLayer : public GameGuideNode {
public:
    explicit GameClickGuideLayer(engine::Vec2 point) : point_(point) {}

    engine::Vec2 getWorldPos() const { return point_; }
    void setWorldPos(engine::Vec2 point) { point_ = point; }
    Gesture gesture() const override { return {toWorld(point_), toWorld(point_)}; }

private:
    void rewind(Node& finger) const override;
    engine::Action cycle() const override;

    engine::Vec2 point_;
};
