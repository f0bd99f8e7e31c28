/*
 * Freezes or starts the confetti by calling one Node method on each direct child that is a
 * particle system.
 */
#include "Common/Layers/CelebrateParticlesLayer.h"

#include "Engine/Graphics/Particles.h"

using namespace engine;

KB_REGISTER_READER(CelebrateParticlesLayer);

void CelebrateParticlesLayer::forParticles(void (Node::*change)()) {
    for (const Ref<Node>& child : children()) {
        if (auto* particles = dynamic_cast<Particles*>(child.get())) (particles->*change)();
    }
}
