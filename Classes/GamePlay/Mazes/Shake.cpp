/*
 * Makes an action that throws a node about at random around its place and puts it back at the end.
 */
#include "GamePlay/Mazes/Shake.h"

#include "Engine/Engine.h"

using namespace engine;

Action Shake::create(float seconds, float strengthX, float strengthY) {
    return Action(seconds, [=](Action::Run& run) {
        Node* node = &run.node;
        // Taken from where the node is now, so an earlier shake must be stopped first or its
        // offset would become the new home.
        const Vec2 home = node->position();
        const auto jitter = [=](double) {
            node->setPosition(home +
                              Vec2{Random::between(-strengthX, strengthX), Random::between(-strengthY, strengthY)});
        };
        return Action::Playback{.seek = jitter, .stop = [=] { node->setPosition(home); }};
    });
}
