// Typed look-ups of the nodes that a layout must hold. For a node that may be absent, use `Node::findByName`.
#pragma once

#include <string_view>
#include <typeinfo>

#include "Engine/Scene/Node.h"

namespace kb {

namespace detail {
engine::Node* findOrLog(engine::Node* start, std::string_view name);
void logWrongType(const engine::Node& node, const std::type_info& wanted);
}  // namespace detail

/// The node as a T. One of another type is logged and gives null.
template <class T>
T* expect(engine::Node* node) {
    T* typed = dynamic_cast<T*>(node);
    if (node && !typed) detail::logWrongType(*node, typeid(T));
    return typed;
}

/// The start node or the first below it of that name, depth first. A missing one is logged with its layout file.
template <class T = engine::Node>
T* find(engine::Node* start, std::string_view name) {
    return expect<T>(detail::findOrLog(start, name));
}

}  // namespace kb
