#include "Engine/Actions/Ease.h"

#include "Engine/Base/Geometry.h"

namespace engine::ease {
namespace {

constexpr float kOvershoot = 1.70158f;

/// The curve in the first half, and its mirror image in the second.
template <class In>
float bothEnds(const In& in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float linear(float t) {
    return t;
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return bothEnds(sineIn, t);
}

float exponentialIn(float t) {
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

float backIn(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float bounceOut(float t) {
    // A fall and three hops, each a parabola with a quarter of the height of the one before.
    struct Arc {
        float end, peak, depth;
    };
    constexpr Arc kArcs[] = {{1, 0, 1}, {2, 1.5f, 1.f / 4}, {2.5f, 2.25f, 1.f / 16}, {2.75f, 2.625f, 1.f / 64}};
    const float time = t * kArcs[3].end;
    for (const Arc& arc : kArcs) {
        if (time < arc.end) return (time - arc.peak) * (time - arc.peak) + 1 - arc.depth;
    }
    return 1;
}

Curve in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Curve out(float rate) {
    return in(1 / rate);
}

Curve inOut(float rate) {
    return [curve = in(rate)](float t) { return bothEnds(curve, t); };
}

Curve elasticOut(float period) {
    return [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); };
}

}  // namespace engine::ease
