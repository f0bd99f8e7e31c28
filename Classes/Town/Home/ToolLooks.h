// How the tools of the morning routine and the bath show whose turn it is.
#pragma once

#include "Common/Layers/Effects.h"

/// A tool is a faded gray until its turn comes.
inline void showToolWaiting(engine::Node* tool, bool waiting) {
    tool->setColor(waiting ? engine::Color(205, 200, 220) : engine::kWhite);
    tool->setOpacity(waiting ? 110 : 255);
}

/// Marks a tool whose turn has come.
inline engine::Particles* nextToolParticles(engine::Node* tool) {
    return kb::burstParticles(tool, "Particles/ulockEffect.plist", tool->contentSize().center());
}

/// Celebrates a finished step.
inline void burstStars(engine::Node* parent, engine::Vec2 position) {
    kb::burstParticles(parent, "Particles/StarsMagic.plist", position);
}
