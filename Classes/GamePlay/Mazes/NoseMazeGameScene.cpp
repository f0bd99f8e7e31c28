/*
 * Supplies the course for a FingerMaze and turns the ball to follow the tube. After each small
 * step of a drag, ballMoved() looks for the bend whose quarter holds the ball and sets the
 * rotation from the ball's direction as seen from that bend's centre.
 */
#include "GamePlay/Mazes/NoseMazeGameScene.h"

#include "Engine/Engine.h"

using namespace engine;

REGISTER_MINI_SCENE(NoseMazeGameScene);

namespace {

/// Each bend fills the quarter that lies clockwise of its axis.
constexpr Vec2 kBendAxes[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr int kBendCount = std::size(kBendAxes);

/// Anticlockwise, from -180 to 180.
float degreesBetween(Vec2 from, Vec2 to) {
    return toDegrees(std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y));
}

}  // namespace

const FingerMaze::Course& NoseMazeGameScene::course() const {
    static constexpr Course kCourse{
        .background = "bg",
        .bodyFile = "Images/gameplay/game/bz/NoseMazeCollision.plist",
        .wallBody = "bz_td",
        .ballBody = "bz_szq",
        .endBody = nullptr,
        .lift = 25,
        .grabMargin = 0,
    };
    return kCourse;
}

void NoseMazeGameScene::initPhysicsBody() {
    FingerMaze::initPhysicsBody();
    ball_->setRotation(kBallRestRotation);
    // Kept in the order of kBendAxes, as ballMoved() uses one index for both.
    for (int number = 1; number <= kBendCount; ++number)
        corners_.push_back(find(format("Corner%d", number))->position());
}

void NoseMazeGameScene::ballMoved() {
    const Vec2 place = ball_->position();
    // The quarters of the outer two bends reach into the tube further on.
    const int first = place.y > corners_[1].y ? 1 : 0;
    const int last = place.y < corners_[2].y ? 2 : 3;
    for (int bend = first; bend <= last; ++bend) {
        const Vec2 outwards = place - corners_[bend];
        const float toAxis = degreesBetween(outwards, kBendAxes[bend]);
        // Outside this quarter the bend has no say. If no bend matches, as on a straight stretch,
        // the ball keeps its last rotation.
        if (toAxis <= 0 || toAxis >= 90) continue;
        const float toUp = degreesBetween(outwards, {0, 1});
        // Turns the ball at right angles to the line from the centre. At bend 0, an offset of (-1,
        // 1) gives toAxis 45, so it counts; toUp is -45, and -45 + 90 - 15 sets a rotation of 30.
        return ball_->setRotation((toUp > 0 ? toUp - 90 : toUp + 90) + kBallRestRotation);
    }
}

void NoseMazeGameScene::endReached() {
    celebrate(find("bg"));
    ball_->run(act::repeat(act::sequence(act::rotateBy(0.2f, 30), act::rotateBy(0.2f, -30)), 5));
    leaveThenReport(telling(&NoseMazeGameSceneDelegate::NoseMazeComplete));
}
