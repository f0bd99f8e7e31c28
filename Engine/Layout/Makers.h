// Makes the engine's own kinds of node as a layout describes them. Private to the engine's sources.
#pragma once

#include "Engine/Formats/Formats.h"
#include "Engine/Scene/Node.h"

namespace engine::layout {

/// The node with what is special to its kind. Null, and logged, when a file that it needs is missing.
Ref<Node> makeNode(const formats::NodeT& data);

}  // namespace engine::layout
