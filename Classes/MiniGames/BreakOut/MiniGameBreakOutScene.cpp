/*
 * Lays out a random wall of bricks, then plays the game frame by frame: balls move first, then the
 * bricks are tested against balls and rocket, and last the gifts and the rocket move. Removed
 * pieces stay in their lists until the loop over them ends, so no list changes while it is walked.
 * A ball's hit may release a gift, and a caught gift becomes a ball or a rocket.
 */
#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"

#include "MiniGames/BreakOut/BrickLayouts.h"
#include "MiniGames/Common/GameParts.h"

using namespace engine;
using namespace arcade;
using namespace breakout;

REGISTER_MINI_GAME(kBreakOutGame, MiniGameBreakOutScene);

namespace {

constexpr auto path = MiniGameUtil::getBreakOutPath;
constexpr int kRowsWithoutProps = 6;
enum ZOrder { kBrickZ = 1, kBallZ, kPropZ, kWallZ };
/// The balls are tagged in the order of their making, from this on.
constexpr int kFirstBallTag = 10;
constexpr int kRocketTag = 100;

Size brickSize() {
    return pictureSize(path("zhuankuai1.png"));
}

Rect measureField() {
    const float width = kColumns * brickSize().width;
    const float floor = pictureSize(path("tiao.png")).height;
    // The floor is added as the origin and taken off the height, so the ceiling stays
    // dynamicValue(100) below the window's top.
    return {(kMiniGameSizeDevice.width - width) / 2, floor, width, windowSize().height - dynamicValue(100) - floor};
}

/// The brick picture for each of a layout's letters.
std::array<int, 5> confirmColorId() {
    std::array colors = {1, 2, 3, 4, 5};
    // Swapping keeps each number in the array exactly once, so no two letters get the same colour.
    for (int last = colors.size() - 1; last > 0; --last) std::swap(colors[last], colors[createRandomInt(0, last)]);
    return colors;
}

}  // namespace

MiniGameBreakOutScene::MiniGameBreakOutScene()
    : MiniGameLayer({.id = kBreakOutGame, .background = path("bj.png"), .start = Start::AtOnce}) {}

Ref<Scene> MiniGameBreakOutScene::scene() {
    return sceneOf(make<MiniGameBreakOutScene>());
}

void MiniGameBreakOutScene::setUp() {
    // The paddle is placed by the field and the first ball by the paddle, so this order must stay.
    field_ = measureField();
    paddle_ = addChild(make<breakout::Plate>(field_), kBallZ);
    AddBallToScene();
    InitBrickMatrix();
    addWalls();
    ballProp_ = addChild(make<PropElement>("daoju3.png"), kPropZ);
    rocketProp_ = addChild(make<PropElement>("daoju1.png"), kPropZ);
    setTouchEnabled(true);
}

void MiniGameBreakOutScene::InitBrickMatrix() {
    const auto colors = confirmColorId();
    const auto& rows = kLayouts[createRandomInt(0, std::size(kLayouts) - 1)];
    const Size size = brickSize();
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (rows[row][column] == '.') continue;
            Brick* brick = addChild(make<Brick>(), kBrickZ);
            // With colors {4, 1, 5, 2, 3}, a 'c' is index 2 and shows zhuankuai5.png. A letter
            // after 'e' would index past the array.
            brick->setTexture(path(format("zhuankuai%d.png", colors[rows[row][column] - 'a'])));
            brick->setPosition(Vec2(field_.minX(), field_.maxY()) + size.at({column + 0.5f, -row - 1}));
            bricks_.push_back(brick);
        }
    }
}

void MiniGameBreakOutScene::addWalls() {
    const auto addWall = [this](Vec2 at) { return addPicture(this, path("tiao.png"), at, kWallZ); };
    const Vec2 middle = field_.center();
    const Size wall = addWall({middle.x, field_.minY() / 2})->contentSize();
    addWall({middle.x, field_.maxY()})->setScaleY(2);
    for (const float x : {field_.minX() - wall.height, field_.maxX() + wall.height}) {
        Sprite* side = addWall({x, middle.y});
        // Long enough to run off both ends of any window.
        side->setScaleX(field_.size.height / wall.width + 3);
        // Doubled, the wall reaches one wall.height to each side of its middle, so its inner edge
        // lies on the field's side.
        side->setScaleY(2);
        side->setRotation(90);
    }
}

void MiniGameBreakOutScene::AddBallToScene() {
    // Counts balls ever made, not those in play, so a lost ball's tag is not given out again.
    balls_.push_back(addChild(make<Ball>(*paddle_), kBallZ, kFirstBallTag + ballsAdded_++));
}

bool MiniGameBreakOutScene::onTouchBegan(const Touch& touch) {
    if (isPlaying() && rocket_ && touch.location.y > 0.3f * kMiniGameSizeDevice.height) rocket_->launch();
    return true;
}

void MiniGameBreakOutScene::onTouchMoved(const Touch& touch) {
    if (isPlaying()) paddle_->slide(touch.delta().x);
}

void MiniGameBreakOutScene::playFrame() {
    moveBalls();
    for (const auto& brick : bricks_) checkBrick(*brick);
    forgetRemoved(bricks_);
    // Once the last ball is lost, a late catch must not add a new one, since an empty list means
    // the game is over.
    if (!balls_.empty()) moveProps();
}

void MiniGameBreakOutScene::moveBalls() {
    for (const auto& ball : balls_) {
        ball->SetBallPostion(field_);
        if (ball->parent() && meet(*ball, *paddle_)) ball->bounceOff(*paddle_);
    }
    forgetRemoved(balls_);
}

void MiniGameBreakOutScene::checkBrick(Brick& brick) {
    // Only the first ball found bounces, and it goes before the rocket. A brick that only the
    // rocket hits scores too, but releases no gift.
    const auto ball = std::ranges::find_if(balls_, [&](const Ref<Ball>& one) { return meet(*one, brick); });
    if (ball != balls_.end()) {
        (*ball)->bounceOff(brick);
        CreateProp(brick);
    } else if (!HitRockrt(brick)) {
        return;
    }
    brick.removeFromParent();
    addScore(1);
}

bool MiniGameBreakOutScene::HitRockrt(const Brick& brick) const {
    return rocket_ && rocket_->isFlying() && meet(*rocket_, brick);
}

void MiniGameBreakOutScene::CreateProp(const Brick& brick) {
    // Row r, counted from 0, lies r + 1 brick heights below the ceiling, so rows 0 to 5 give
    // nothing.
    if (brick.position().y >= field_.maxY() - kRowsWithoutProps * brick.contentSize().height) return;
    const int draw = createRandomInt(0, 99);
    if (draw <= 60) return;
    // Of 100 draws, 0 to 60 give nothing, 61 to 75 try the rocket first, and 76 to 99 the ball.
    // Either gift stands in when the other cannot drop.
    const bool prefersRocket = draw <= 75 || !ballProp_->canDrop();
    if (prefersRocket && rocketProp_->canDrop() && !rocket_) return rocketProp_->dropFrom(brick.position());
    if (ballProp_->canDrop()) ballProp_->dropFrom(brick.position());
}

void MiniGameBreakOutScene::moveProps() {
    if (ballProp_->fallTowards(*paddle_)) AddBallToScene();
    if (rocketProp_->fallTowards(*paddle_)) rocket_ = addChild(make<Rocket>(*paddle_), kPropZ, kRocketTag);
    if (!rocket_) return;
    rocket_->RocketProcess(*paddle_, field_);
    if (!rocket_->parent()) rocket_ = nullptr;
}
