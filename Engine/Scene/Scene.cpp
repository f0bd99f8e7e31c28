/*
 * Builds scenes as nodes of the window's size, either empty or around one given child, with their
 * anchor in the middle.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Director.h"

namespace engine {

Ref<Scene> Scene::create() {
    return make<Scene>();
}

Ref<Scene> Scene::createWith(const Ref<Node>& child) {
    if (!child) return nullptr;
    Ref<Scene> scene = create();
    scene->addChild(child);
    return scene;
}

Scene::Scene() {
    Node::setContentSize(windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

}  // namespace engine
