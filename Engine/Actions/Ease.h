// Curves that map an even progress from 0 to 1 to an uneven one.
#pragma once

#include <functional>

namespace engine::ease {

using Curve = std::function<float(float)>;

float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float backIn(float t);
float backOut(float t);
float bounceOut(float t);

/// t to the power of the rate.
Curve in(float rate);
/// t to the power of 1 / rate.
Curve out(float rate);
Curve inOut(float rate);
Curve elasticOut(float period = 0.3f);

}  // namespace engine::ease
