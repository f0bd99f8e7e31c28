/*
 * Gives the pieces of the brick game their pictures, starting places and movement, one step for
 * each call. Ball and rocket remove themselves from their parent once they are out of play, while
 * a caught prop is only hidden. Bounces just flip a sign of the ball's speed, so it keeps its
 * pace.
 */
#include "MiniGames/BreakOut/BreakOutPieces.h"

#include "MiniGames/Common/Pieces.h"

using namespace engine;
using arcade::share;

namespace breakout {
namespace {

constexpr auto path = MiniGameUtil::getBreakOutPath;
constexpr float kBallSpeed = 4;
constexpr float kPropSpeed = 1.5f;
constexpr float kRocketSpeed = 2;

/// The nearest x at which the whole node is between the side walls.
float betweenWalls(float x, const Node& node, const Rect& field) {
    // The node must not be wider than the field, or std::clamp would get its bounds the wrong way
    // round.
    const float half = node.contentSize().width / 2;
    return std::clamp(x, field.minX() + half, field.maxX() - half);
}

}  // namespace

Plate::Plate(const Rect& field) : field_(field) {
    setTexture(path("hengtiao.png"));
    setPosition(field.center().x, field.minY() + contentSize().height / 2);
}

void Plate::slide(float distance) {
    setPositionX(betweenWalls(position().x + distance, *this, field_));
}

Ball::Ball(const Plate& paddle) {
    setTexture(path("qiu.png"));
    setPosition(paddle.position().x, paddle.top() + 0.6f * contentSize().height);
    const bool goesLeft = createRandomInt(0, 99) > 49;
    // Angles of 25 to 75 degrees go up to the right, 115 to 165 to the left, so a ball never
    // starts level or straight up.
    const float angle = toRadians(goesLeft ? createRandomInt(115, 165) : createRandomInt(25, 75));
    speed_ = Vec2(std::cos(angle), std::sin(angle)) * dynamicValue(kBallSpeed);
}

void Ball::SetBallPostion(const Rect& field) {
    const Vec2 free = position() + speed_;
    setPosition(betweenWalls(free.x, *this, field), std::min(free.y, field.maxY() - contentSize().height / 2));
    // A coordinate that was held back shows a hit: with half a width of 10 and a wall at 300, 293
    // becomes 290 and x turns round. The bottom holds nothing back; there the ball is lost.
    if (position().x != free.x) speed_.x = -speed_.x;
    if (position().y != free.y) speed_.y = -speed_.y;
    if (free.y < field.minY()) removeFromParent();
}

void Ball::bounceOff(const Plate& paddle) {
    // With its centre no higher than the plate's top, the ball counts as missed.
    if (position().y <= paddle.top()) return removeFromParent();
    speed_.y = -speed_.y;
    setPosition(position() + share(this, 0, 0.1f));
}

void Ball::bounceOff(const Brick& brick) {
    // For a brick at y 200 and 20 high, a ball at 208 hits the side, one at 215 the top.
    const bool hitsItsSide = std::abs(position().y - brick.position().y) <= brick.contentSize().height / 2;
    (hitsItsSide ? speed_.x : speed_.y) *= -1;
}

PropElement::PropElement(const std::string& file) {
    setTexture(path(file));
    setVisible(false);
}

void PropElement::dropFrom(Vec2 place) {
    --dropsLeft_;
    setPosition(place);
    setVisible(true);
}

bool PropElement::fallTowards(const Plate& paddle) {
    // Being visible means falling, so a catch is reported once for each drop.
    if (!isVisible()) return false;
    setPositionY(position().y - dynamicValue(kPropSpeed));
    const bool isCaught = meet(*this, paddle) && position().y > 0.8f * paddle.contentSize().height;
    setVisible(!isCaught);
    return isCaught;
}

Rocket::Rocket(const Plate& paddle) {
    setTexture(path("daoju2.png"));
    setPosition(paddle.position().x, paddle.contentSize().height + contentSize().height / 2);
}

void Rocket::RocketProcess(const Plate& paddle, const Rect& field) {
    // Until it is launched the rocket rides along with the plate.
    if (!isFlying_) return setPositionX(paddle.position().x);
    setPositionY(position().y + dynamicValue(kRocketSpeed));
    if (position().y > field.maxY() + 0.1f * kMiniGameSizeDevice.height) removeFromParent();
}

}  // namespace breakout
