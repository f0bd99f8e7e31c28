// The window-sized root of what the director runs. A scene can also be the child of another.
#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Ref<Scene> create();
    /// A scene around one child; null when the child is.
    static Ref<Scene> createWith(const Ref<Node>& child);
    Scene();
};

}  // namespace engine
