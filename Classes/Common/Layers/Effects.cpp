/*
 * Adds short-lived or decorative effects to nodes that the caller supplies, and does nothing to a
 * missing button.
 */
#include "Common/Layers/Effects.h"

#include "AppShell/Popups/VXzenqoSprite.h"
#include "Engine/Engine.h"

using namespace engine;

namespace kb {

Particles* burstParticles(Node* parent, const std::string& file, Vec2 position, int zOrder) {
    const Ref<Particles> particles = Particles::create(file);
    if (!particles) return nullptr;
    particles->setRemoveWhenFinished(true);
    particles->setPosition(position);
    return parent->addChild(particles, zOrder);
}

void springIn(Node* button) {
    if (!button) return;
    button->setVisible(true);
    // The pop ends at scale 1, so it replaces whatever scale the button had.
    button->setScale(0.2f);
    button->run(act::eased(ease::elasticOut(5), act::scaleTo(0.7f, 1)));
}

void addWebGameLetters(Node* button, float radiusShare, float scale) {
    constexpr float kStartDelay = 0.6f;
    if (!button) return;
    // The radius follows the button's width: a share of 0.5 on a width of 200 gives 100, before
    // the letters are scaled.
    Node* letters = button->addChild(VXzenqoSprite::create(0, radiusShare * button->contentSize().width, kStartDelay));
    if (!letters) return;
    letters->setScale(scale);
    letters->setPosition(button->contentSize().center());
}

}  // namespace kb
