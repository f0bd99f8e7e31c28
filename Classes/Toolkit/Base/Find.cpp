/*
 * Does the search and words the two error lines behind the typed look-ups. Both messages climb
 * from the node through its parents to name the layout file to open.
 */
#include "Toolkit/Base/Find.h"

#include <cxxabi.h>

#include "Engine/Engine.h"
#include "Toolkit/Base/KBCcsFileInit.h"

using namespace engine;

namespace kb::detail {
namespace {

std::string layoutFileAround(const Node* node) {
    for (; node; node = node->parent()) {
        // The nearest ancestor with a file wins, so a layout embedded in another is named by its
        // own file.
        const auto* backed = dynamic_cast<const KBCcsFileInit*>(node);
        if (backed && !backed->layoutFile().empty()) return backed->layoutFile();
    }
    return "a layout";
}

std::string nameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`. When it fails it gives null, and the raw
    // type name is logged instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return name ? name.get() : type.name();
}

}  // namespace

Node* findOrLog(Node* start, std::string_view name) {
    if (Node* node = start ? start->findByName(name) : nullptr) return node;
    const std::string under = start && !start->name().empty() ? " under \"" + start->name() + "\"" : "";
    log::error("%s has no node \"%s\"%s", layoutFileAround(start).c_str(), std::string(name).c_str(), under.c_str());
    return nullptr;
}

void logWrongType(const Node& node, const std::type_info& wanted) {
    log::error("node \"%s\" of %s is a %s, not a %s", node.name().c_str(), layoutFileAround(&node).c_str(),
               nameOf(typeid(node)).c_str(), nameOf(wanted).c_str());
}

}  // namespace kb::detail
