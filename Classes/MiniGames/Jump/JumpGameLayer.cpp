/*
 * Builds an endless climb in which the jumper bounces off sweets and is steered by tilting the
 * device. patternBase_ is the height where the next pattern starts, and new patterns are laid
 * whenever it is less than a screen above the jumper. Each frame steers, adds at most one pattern
 * and moves the jumper; once he is launched, it also tests the sweets and moves the clouds. Sweets
 * left behind are removed, while the few clouds are used again.
 */
#include "MiniGames/Jump/JumpGameLayer.h"

#include "MiniGames/Common/GameParts.h"
#include "MiniGames/Jump/JumpPatterns.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr auto path = MiniGameUtil::getJumpPath;
constexpr int kSweets = 16;
constexpr float kFullTilt = 0.6f;
constexpr float kSpeedPerTilt = 12.5f;

// Pattern lengths come in half units, so 20 becomes dynamicValue(10).
float fromHalfUnits(float length) {
    return dynamicValue(length / 2);
}

float screens(float count) {
    return count * kMiniGameSizeDevice.height;
}

float drawCloudX() {
    return Random::between(0.3f, 0.7f) * kMiniGameSizeDevice.width;
}

float drawStartX(const jump::Pattern& pattern, Size sweet) {
    const float inset = sweet.width / 2 + createRandomInt(0, fromHalfUnits(pattern.startRange));
    // Rows that shift left start at the right edge, and others at the left, so that the pattern
    // grows into the screen. The half width in the inset keeps the first sweet whole.
    return pattern.rowShift < 0 ? kMiniGameSizeDevice.width - inset : inset;
}

}  // namespace

Ref<JumpGameLayer> JumpGameLayer::createLevel() {
    const auto layer = make<JumpGameLayer>();
    MiniGameUtil::scaleLayerToMiddleBottom(layer, kMiniGameSizeDevice);
    layer->setTiltEnabled(true);
    layer->loadLevel();
    return layer;
}

void JumpGameLayer::loadLevel() {
    // The jumper comes first, because InitMatrix() measures from his position.
    jumper_ = addChild(make<Jumper>(), 2);
    patternBase_ = screens(0.5f);
    InitMatrix();
    addClouds();
}

void JumpGameLayer::addClouds() {
    float height = screens(0.5f);
    // No clouds are made after these; cloudUpdate() brings the same ones back.
    for (int count = createRandomInt(2, 4); count > 0; --count) {
        Sprite* cloud = addChild(picture(path(format("yun%d.png", createRandomInt(2, 4)))));
        height += Random::between(0, screens(0.5f)) + cloud->contentSize().height;
        cloud->setPosition(drawCloudX(), height);
        clouds_.push_back(cloud);
    }
}

bool JumpGameLayer::needsPattern() const {
    return patternBase_ - jumper_->position().y < screens(1);
}

/// Fills the first screen above the jumper with sweets.
void JumpGameLayer::InitMatrix() {
    while (needsPattern()) InitOneMatrix(jump::drawPattern(patternBase_));
}

/// Keeps a screen of sweets ready above the jumper, one pattern a frame.
void JumpGameLayer::MatrixUpdate() {
    if (needsPattern()) InitOneMatrix(jump::drawPattern(patternBase_));
}

void JumpGameLayer::InitOneMatrix(const jump::Pattern& pattern) {
    const Size sweet = pictureSize(path("d10.png"));
    const Vec2 nextColumn(sweet.width + fromHalfUnits(pattern.columnGap), 0);
    const Vec2 nextRow(fromHalfUnits(pattern.rowShift) * sweet.width, sweet.height + fromHalfUnits(pattern.rowGap));
    Vec2 rowStart(drawStartX(pattern, sweet), patternBase_);
    for (const std::string_view row : pattern.rows) {
        for (size_t column = 0; column < row.size(); ++column) {
            if (row[column] == '#') addSweet(rowStart + nextColumn * column);
        }
        // Holds the height of the last row laid, not of the one after it. From a base of 500 with
        // rows 60 apart, three rows leave it at 620.
        patternBase_ = rowStart.y;
        rowStart += nextRow;
    }
    // Adds a gap and a sweet's height, so that the next pattern clears the last row. The loop in
    // InitMatrix() ends because the base climbs here.
    patternBase_ += fromHalfUnits(jump::drawGap(patternBase_)) + sweet.height;
}

void JumpGameLayer::addSweet(Vec2 at) {
    GameElement* sweet = addChild(make<GameElement>(), 1);
    sweet->setTexture(path(format("d%d.png", createRandomInt(1, kSweets))));
    sweet->setPosition(at);
    sweets_.push_back(sweet);
}

void JumpGameLayer::playFrame() {
    didOperate();
    MatrixUpdate();
    jumper_->YSpeedUpdate();
    // Until the launch no sweet is eaten or dropped and the clouds stand still, though steering
    // and new patterns already work.
    if (!jumper_->isLaunched()) return;
    for (const auto& sweet : sweets_) propUpdate(*sweet);
    // Comes after the loop, since dropping entries from sweets_ inside it would upset the
    // iteration.
    forgetRemoved(sweets_);
    for (Sprite* cloud : clouds_) cloudUpdate(*cloud);
}

void JumpGameLayer::didOperate() {
    // A tilt of 0.9 is held at 0.6, which makes a top speed of 0.6 * 12.5 = 7.5 before scaling.
    jumper_->setHorizontalSpeed(std::clamp(tilt_.x, -kFullTilt, kFullTilt) * dynamicValue(kSpeedPerTilt));
}

void JumpGameLayer::propUpdate(GameElement& sweet) {
    if (sweet.position().y < jumper_->position().y - screens(0.8f)) return sweet.removeFromParent();
    if (!overlap(sweet, *jumper_)) return;
    sweet.removeFromParent();
    jumper_->bounce();
}

/// Clouds are far away, so they keep half pace with the jumper; one that is left behind comes again from above.
void JumpGameLayer::cloudUpdate(Sprite& cloud) {
    const float height = cloud.position().y;
    if (height < jumper_->position().y - screens(0.6f)) {
        // A cloud just over 0.6 screens below him returns about 0.6 screens above him or higher,
        // out of a sudden appearance in mid-view.
        cloud.setPosition(drawCloudX(), height + screens(1.2f) + Random::between(0, kMiniGameSizeDevice.width / 2));
    } else if (jumper_->position().y >= screens(0.5f)) {
        // When he rises by 10 the cloud rises by 5, and so seems to sink at half his speed; when
        // he falls, it falls half as fast. Below half a screen of height the clouds keep still.
        cloud.setPositionY(height + jumper_->verticalSpeed() / 2);
    }
}
