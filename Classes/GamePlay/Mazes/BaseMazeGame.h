// A mini-scene in which the ball "moveNode" is steered past the walls "bgMaze". A wall sends it back to its start, and
// any other body that it touches is the end. The physics world only finds the contacts.
#pragma once

#include "Engine/Physics/PhysicsWorld.h"
#include "GamePlay/MiniScene.h"

class BaseMazeGame : public MiniScene {
public:
    engine::PhysicsWorld* getPhyWorld() const { return world_; }
    void setPhyWorld(engine::PhysicsWorld* world) { world_ = world; }

protected:
    static constexpr int kBallBodyTag = 1;
    static constexpr float kBallRestRotation = -15;

    /// A scene with a physics world around the layout, whose root is a maze.
    static engine::Ref<engine::Scene> sceneWithPhysics(const std::string& layout);

    virtual void initPhysicsBody() = 0;
    /// The ball has begun to touch that body.
    virtual void onContactBegin(engine::PhysicsBody& other);
    virtual void resetGame();
    virtual void gameComplete() {}
    virtual void delayResetBall() {}

    // A drag that pulls the ball along on a pin joint, for a maze that switches its layer's touch on.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    Node* ball_ = nullptr;

private:
    void setUp() final;

    engine::PhysicsWorld* world_ = nullptr;
    engine::Vec2 startPosition_;
    Node* dragAnchor_ = nullptr;
};
