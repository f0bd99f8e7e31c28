// How the tools of the morning routine and the bath show whose turn it is.
#pragma once

#include "Common/Layers/Effects.h"

/// A tool is tinted gray until its turn comes.
inline void showToolWaiting(engine::Node* tool, bool waiting) {
    constexpr engine::Color kWaiting(166, 166, 166);
    tool->setColor(waiting ? kWaiting : engine::kWhite);
}

/// Marks a tool whose turn has come.
inline engine::Particles* nextToolParticles(engine::Node* tool) {
    return kb::burstParticles(tool, "Particles/ulockEffect.plist", tool->contentSize().center());
}

/// Celebrates a finished step.
inline void burstStars(engine::Node* parent, engine::Vec2 position) {
    kb::burstParticles(parent, "Particles/StarsMagic.plist", position);
}
