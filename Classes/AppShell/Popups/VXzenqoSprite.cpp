/*
 * Builds a word from numbered letter pictures and gives each letter its own endless action. The
 * constructor adds the letters before it lays them out, because both layouts walk the children and
 * measure their widths.
 */
#include "AppShell/Popups/VXzenqoSprite.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Sprite.h"

using namespace engine;

namespace {

constexpr int kLetterCount = 9;
/// The share of its width that a letter takes up in the word.
constexpr float kTightness = 0.8f;
constexpr float kBeat = 0.1f;

}  // namespace

Ref<VXzenqoSprite> VXzenqoSprite::create(float offsetAlpha, float radius, float animStartDelay) {
    return make<VXzenqoSprite>(offsetAlpha, radius, animStartDelay);
}

VXzenqoSprite::VXzenqoSprite(float offsetAlpha, float radius, float animStartDelay)
    : offsetAlpha_(offsetAlpha), radius_(radius), animStartDelay_(animStartDelay) {
    setAnchor({0.5f, 0.5f});
    for (int i = 0; i < kLetterCount; ++i) addLetter(i);
    radius > 0 ? layOutArc() : layOutRow();
}

void VXzenqoSprite::addLetter(int index) {
    // Files count from 1. A missing picture is skipped, and the layout closes the gap.
    const auto letter = Sprite::create(format("ImagesExtension/adModule/zenqo/vxzenqo_%d.png", index + 1));
    if (!letter) return;
    addChild(letter)->setScale(0);
    // The waits before and after add up to the same round for each letter, which keeps them in
    // step. Without a start delay, the first waits 0, pops for 0.2 and rests 0.9; the ninth waits
    // 0.8, pops for 0.2 and rests 0.1.
    letter->run(act::forever(act::sequence(act::delay(animStartDelay_ + kBeat * index), act::scaleTo(kBeat, 2),
                                           act::scaleTo(kBeat, 1), act::delay(kBeat * (kLetterCount - index)))));
}

float VXzenqoSprite::wordWidth() const {
    float width = 0;
    for (const auto& letter : children()) width += letter->contentSize().width * kTightness;
    return width;
}

void VXzenqoSprite::layOutRow() {
    float left = -wordWidth() / 2;
    for (const auto& letter : children()) {
        letter->setPositionX(left + letter->contentSize().width / 2);
        left += letter->contentSize().width * kTightness;
    }
}

void VXzenqoSprite::layOutArc() {
    float alongArc = -wordWidth() / 2;
    float previousWidth = 0;
    for (const auto& letter : children()) {
        const float width = letter->contentSize().width;
        // Steps from centre to centre: after a letter 40 wide, one 60 wide lies 50 * 0.8 = 40
        // further on.
        alongArc += previousWidth == 0 ? width / 2 : (previousWidth + width) / 2 * kTightness;
        previousWidth = width;
        // Arc length over radius is the angle in radians from the top, negative to the left: 50 on
        // a radius of 100 is 0.5.
        const float fromTop = alongArc / radius_;
        letter->setPosition(radius_ * std::sin(fromTop), radius_ * std::cos(fromTop));
        letter->setRotation(toDegrees(fromTop));
    }
}
