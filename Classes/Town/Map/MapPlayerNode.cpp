/*
 * Walks a figure along stored way-points, one leg at a time. Each leg's end calls moveFromTo again
 * from the next way-point, until start and goal are equal; then the figure takes its pose and the
 * delegate is told. The way-points must be set before any standing or walking, since an index
 * outside them throws.
 */
#include "Town/Map/MapPlayerNode.h"

#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr int kFramesBetweenStopPoses = 50;

// A larger y is higher up. Equal x counts as right and equal y as up.
const char* walkAnimation(Vec2 from, Vec2 to) {
    const bool down = from.y > to.y;
    if (from.x > to.x) return down ? "LeftDown" : "LeftUp";
    return down ? "RightDown" : "RightUp";
}

}  // namespace

Ref<MapPlayerNode> MapPlayerNode::create(bool visibleWhenStopped, float speed) {
    return build<MapPlayerNode>("Ccs/Map/MapScene/MapPlayerNode.csb", visibleWhenStopped, speed);
}

Ref<MapPlayerNode> MapPlayerNode::createNurse(bool visibleWhenStopped, float speed) {
    return build<MapPlayerNode>("Ccs/WorkPlace/WorkPlaceMapScene/NursePlayerNode.csb", visibleWhenStopped, speed);
}

bool MapPlayerNode::init(const std::string& layoutFile, bool visibleWhenStopped, float speed) {
    visibleWhenStopped_ = visibleWhenStopped;
    speed_ = speed;
    figure_ = addChild(kb::KBCSLoader::createNode(layoutFile));
    if (!figure_) return false;
    figure_->setVisible(visibleWhenStopped);
    timeline_ = kb::attachTimeline(figure_, layoutFile);
    return true;
}

void MapPlayerNode::setWayPoints(const Node& path, const std::vector<int>& tags) {
    wayPoints_.clear();
    for (const int tag : tags) wayPoints_.push_back(path.childByTag(tag)->position());
}

void MapPlayerNode::moveFromTo(int from, int to, EndFaceDirection direction) {
    // Equal way-points end the chain of legs. When a call begins with them equal, the delegate is
    // told before that call returns.
    walking_ = from != to;
    figure_->setVisible(walking_ || visibleWhenStopped_);
    if (!walking_) return setStopDirection(direction, from);

    // The way-points choose the walk and its time; the figure sets off from where it stands.
    const int next = to > from ? from + 1 : from - 1;
    const Vec2 start = wayPoints_.at(from);
    const Vec2 goal = wayPoints_.at(next);
    timeline_->play(walkAnimation(start, goal), true);
    // With sizeScale 1 and a speed of 200, a leg of 300 takes 300 / 100 = 3 seconds.
    const double seconds = double(start.distanceTo(goal)) / (double(speed_) * 0.5 * sizeScale);
    run(act::sequence(act::moveTo(static_cast<float>(seconds), goal),
                      act::call([=, this] { moveFromTo(next, to, direction); })));
}

void MapPlayerNode::setStopDirection(EndFaceDirection direction, int wayPoint) {
    if (direction == EndFaceDirection::MidStride) {
        timeline_->stop();
    } else {
        // Right has the value 1 and starts at frame 0, so Front, with 3, holds frames 100 to 101.
        // MidStride is 0 and would give -50, hence its own branch.
        const int frame = (static_cast<int>(direction) - 1) * kFramesBetweenStopPoses;
        timeline_->playFrames(frame, frame + 1);
    }
    if (delegate_) delegate_->moveIsFinished(wayPoint);
}
