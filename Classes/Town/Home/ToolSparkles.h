// The sparkles of the morning routine and the bath.
#pragma once

#include "Toolkit/Common/Effects.h"

/// Marks a tool whose turn has come.
inline engine::Particles* sparkleOnTool(engine::Node* tool) {
    return kb::burstParticles(tool, "Particles/ulockEffect.plist", tool->contentSize().center());
}

/// Celebrates a finished step.
inline void burstStars(engine::Node* parent, engine::Vec2 position) {
    kb::burstParticles(parent, "Particles/StarsMagic.plist", position);
}
