/*
 * Fits layers to the window clear of the safe area, sorts devices by platform and window size, and
 * draws random integers.
 */
#include "MiniGames/MiniGameUtil.h"

#include "AppShell/AppShell.h"

using namespace engine;

void MiniGameUtil::pin(Node* layer, Size design, Vec2 corner) {
    kb::Utilities::scaleAndPin(layer, design, corner);
    // Scaled by the corner's height: a layer held to the top moves down by the whole safe area,
    // one held to the bottom not at all.
    layer->setPositionY(layer->position().y - corner.y * QNSpread::getSafeAreaTop());
}

bool MiniGameUtil::shouldShowHighRetinaImages() {
    return isIpad() || (platform::target() == TargetPlatform::IPhone && windowSize().width > 320);
}

bool MiniGameUtil::isIpad() {
    return platform::target() == TargetPlatform::IPad;
}

bool MiniGameUtil::isPhoneRetina() {
    return platform::target() == TargetPlatform::IPhone && windowSize().height > 960;
}

int createRandomInt(int low, int high) {
    if (low >= high) return low;
    // Two draws, since the widest range has more values than one draw has.
    const std::int64_t upperBits = Random::next();
    const std::int64_t draw = upperBits << 31 | Random::next();
    // Counted in 64 bits, because the full int range has 2^32 values, more than an int can hold.
    return static_cast<int>(low + draw % (std::int64_t{high} - low + 1));
}

float dynamicValue(float length) {
    return MiniGameUtil::shouldShowHighRetinaImages() ? 2 * length : length;
}
