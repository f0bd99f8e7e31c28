// Finding, fitting and sharing the nodes of a screen.
#pragma once

#include <string>
#include <vector>

#include "Engine/Graphics/RenderTexture.h"
#include "Engine/Widgets/Button.h"
#include "Toolkit/Base/Singleton.h"

namespace kb {

class KBUIHelper : public Singleton<KBUIHelper> {
public:
    using Node = engine::Node;

    enum class ContentMode { Stretch = 0, AspectFit = 1, AspectFill = 2 };

    /// The start node or the first below it of that name, depth first; null, and not logged, when there is none.
    static Node* seekNodeByName(Node* start, std::string_view name) {
        return start ? start->findByName(name) : nullptr;
    }

    /// Scales the node so that its content size maps onto the target. A null or empty node is left alone.
    static void fixNodeWithContentMode(Node* node, engine::Size target, ContentMode mode);
    static void fixNodeWithContentMode(Node* node, const Node* reference, ContentMode mode);
    /// Centres the node on the window and has it cover the window.
    static void fixNodeToFullScreen(Node* node);

    /// Opens the share sheet for the file, pointing at the anchor's bottom centre. The anchor may be null.
    static void shareImage(const std::string& path, const Node* anchor);
    /// Saves the picture as "temp.jpg", then shares that.
    static void shareImage(engine::RenderTexture* picture, Node* anchor);
    /// Draws the nodes on white, in order, and shares the picture.
    static void shareNodes(const std::vector<Node*>& nodes, engine::Size size, Node* anchor);
    /// The nodes drawn in order, each placed by its own transform. Null for an empty size.
    static engine::Ref<engine::RenderTexture> drawNodes(const std::vector<Node*>& nodes, engine::Size size,
                                                        engine::Color background = engine::kTransparent);

    /// Moves the button's children onto its picture.
    static void fixButtonTitle(engine::Button* button);
    /// The same for every button at or below the node.
    static void fixButtonTitleOnNode(Node* node);
};

}  // namespace kb
