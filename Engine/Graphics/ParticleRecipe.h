// What a particle file says. Docs/graphics.md describes the keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace engine {

struct ParticleRecipe {
    /// A number that each particle draws anew.
    struct Spread {
        float mean = 0;
        float variance = 0;

        float pick() const;
    };

    /// A missing or damaged file is logged and gives nothing.
    static std::optional<ParticleRecipe> read(const std::string& file);

    std::string texture;
    int maxParticles = 0;
    float duration = 0;
    float emissionRate = 0;
    Spread life, angle, speed, x, y;
    Vec2 gravity;
    Spread radialAcceleration, tangentialAcceleration;
    float drag = 0;
    Spread startSize;
    std::optional<Spread> endSize;
    Spread rotation, spin;
    Color startColor, endColor;
    std::vector<Color> colors;
    float fadeIn = 0;
    float fadeOut = 0;
    bool additive = false;
    bool followsEmitter = false;
};

}  // namespace engine
