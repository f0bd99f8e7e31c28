// Small effects that many screens share.
#pragma once

#include <string>

#include "Engine/Graphics/Particles.h"

namespace kb {

/// Adds a particle system that removes itself when it has finished. Null, and logged, for a missing file.
engine::Particles* burstParticles(engine::Node* parent, const std::string& file, engine::Vec2 position, int zOrder = 0);

/// Shows a button that has just become available, with a springy pop.
void springIn(engine::Node* button);

/// Puts the waving letters of the maker's web games on a button, on an arc whose radius is that share of its width.
void addWebGameLetters(engine::Node* button, float radiusShare, float scale);

}  // namespace kb
