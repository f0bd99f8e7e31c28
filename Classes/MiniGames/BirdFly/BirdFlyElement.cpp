/*
 * Decides what comes towards the bird, how high it floats and how it rises. One table holds the
 * traits of each kind, another the odds by distance. The layer draws a kind first and then makes a
 * group of it.
 */
#include "MiniGames/BirdFly/BirdFlyElement.h"

#include "MiniGames/BirdFly/Bird.h"
#include "MiniGames/Common/GameParts.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr auto path = MiniGameUtil::getBirdFlyPath;

// The rows are indexed by Kind and must keep the order of the enum.
constexpr BirdFlyElement::Traits kTraits[] = {
    {"xin.png", nullptr, "sound/MiniGames/WhackBoo/WhackBoo_time.mp3", 3, "add3.png", 1, 2},
    {"qiqiu1.png", "xian1.png", kPopSound, 1, "add1.png", 2, 5},
    {"qiqiu2.png", "xian2.png", "sound/MiniGames/WhackBoo/WhackBoo_baohu.mp3", -3, "reduce3.png", 2, 3},
    {"wuyun.png", nullptr, kBoomSound, 0, nullptr, 2, 5},
};

struct Band {
    float beyond;
    /// For each kind, the highest draw of 1 to 99 that gives it.
    int highestDraws[std::size(kTraits)];
};
// The furthest band stands first because the first match is used. Beyond 5000, a draw of 55 passes
// 20 and 40 but not 60, which gives a BlackBalloon. Each band must reach 99, or the search would
// run past its end.
constexpr Band kBands[] = {{5000, {20, 40, 60, 99}}, {3000, {25, 50, 99}}, {2000, {40, 99}}};

}  // namespace

const BirdFlyElement::Traits& BirdFlyElement::traitsOf(Kind kind) {
    return kTraits[kind];
}

BirdFlyElement::Kind BirdFlyElement::drawKind(float distance) {
    for (const Band& band : kBands) {
        if (distance <= dynamicValue(band.beyond)) continue;
        const int draw = createRandomInt(1, 99);
        int kind = Heart;
        while (draw > band.highestDraws[kind]) ++kind;
        return Kind(kind);
    }
    return Heart;
}

BirdFlyElement::BirdFlyElement(Kind kind) : kind_(kind) {
    setTexture(path(traits().picture));
    // The texture must be set by now, since hearts and clouds use their own height in the draw.
    setPositionY(drawHeight());
    if (!isBalloon()) return;
    addPicture(this, path(traits().string), share(this, 0.5f, 0), -1)->setAnchor({0.5f, 1});
    verticalSpeed_ = dynamicValue(createRandomInt(1, 3));
}

int BirdFlyElement::drawHeight() const {
    const float height = kMiniGameSizeDevice.height;
    if (isBalloon()) return drawBetween(-0.1f, 0.2f, height);
    return createRandomInt((kind_ == Heart ? 0.35f : 0.5f) * height, Bird::ceiling() - contentSize().height);
}

bool BirdFlyElement::touches(const Node& bird) const {
    return overlap(*this, bird, kind_ == Heart ? 1 : 0.7f);
}

void BirdFlyElement::MoveProcess() {
    // The element's own x stays fixed while the layer scrolls, so the world position tells how
    // near the screen it is.
    if (worldPosition().x < 1.4f * kMiniGameSizeDevice.width) setPositionY(position().y + verticalSpeed_);
}
