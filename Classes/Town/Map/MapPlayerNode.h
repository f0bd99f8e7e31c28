// The little figure that walks from way-point to way-point, on the town map and on the hospital's work map.
#pragma once

#include <vector>

#include "Engine/Layout/Timeline.h"
#include "Engine/Scene/Node.h"

class MapPlayerNodeDelegate {
public:
    virtual ~MapPlayerNodeDelegate() = default;
    virtual void moveIsFinished(int wayPoint) = 0;
};

class MapPlayerNode : public engine::Node {
public:
    enum class EndFaceDirection { MidStride, Right, Left, Front, Waving };

    /// The figure covers half of `speed` in a second.
    static engine::Ref<MapPlayerNode> create(bool visibleWhenStopped, float speed);
    static engine::Ref<MapPlayerNode> createNurse(bool visibleWhenStopped, float speed);
    using Node::init;
    bool init(const std::string& layoutFile, bool visibleWhenStopped, float speed);

    MapPlayerNodeDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MapPlayerNodeDelegate* delegate) { delegate_ = delegate; }

    /// The way-points are the places of the path's children with these tags, in this order.
    void setWayPoints(const Node& path, const std::vector<int>& tags);
    void standAt(int wayPoint) { setPosition(wayPoints_.at(wayPoint)); }
    /// Passes every way-point between the two, then stops and tells the delegate.
    void moveFromTo(int from, int to, EndFaceDirection direction);
    /// Takes the pose, and tells the delegate that the figure is at that way-point.
    void setStopDirection(EndFaceDirection direction, int wayPoint);
    bool isWalking() const { return walking_; }

private:
    Node* figure_ = nullptr;
    engine::Ref<engine::Timeline> timeline_;
    std::vector<engine::Vec2> wayPoints_;
    MapPlayerNodeDelegate* delegate_ = nullptr;
    bool visibleWhenStopped_ = false;
    bool walking_ = false;
    float speed_ = 0;
};
