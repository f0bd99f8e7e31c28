// Loads a layout file, sizes its root, and runs `initWithCSFile` on every layout-backed node, children first.
// Everything here gives null, and logs why, when the file cannot be loaded.
#pragma once

#include <string>

#include "Engine/Scene/Scene.h"
#include "Toolkit/Base/Find.h"

namespace kb {

class KBCSLoader {
public:
    /// At the size stored in the file, as with the size (0, 0). Only ".csb", ".json" and ".ExportJson" files load.
    static engine::Ref<engine::Node> createNode(const std::string& file, engine::Size size = {});
    static engine::Ref<engine::Node> createNodeWithVisibleSize(const std::string& file);
    static engine::Ref<engine::Node> createNodeWithSafeAreaSize(const std::string& file);

    static void initCSFileNodes(engine::Node* node);
};

/// The tag of a layout's root in the scene that holds it.
constexpr int kRootTag = 1;

/// A layout whose root is a T.
template <class T>
engine::Ref<T> loadLayout(const std::string& file, engine::Size size = {}) {
    const engine::Ref<engine::Node> root = KBCSLoader::createNode(file, size);
    return expect<T>(root);
}

/// A new scene that holds the node under `kRootTag`; null when the node is.
engine::Ref<engine::Scene> sceneAround(const engine::Ref<engine::Node>& root);

/// A new scene around the layout, at the window's size.
engine::Ref<engine::Scene> loadScene(const std::string& file);

/// The root of a scene that was made by the two above; null when the scene is.
template <class T>
T* rootOf(engine::Scene* scene) {
    return scene ? expect<T>(scene->childByTag(kRootTag)) : nullptr;
}

}  // namespace kb
