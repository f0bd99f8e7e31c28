// What the driver's finger can see: whether a node shows, and how much of its light what is drawn over a point lets
// through, read off what the engine draws there.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

namespace driver {

/// Fainter than this a child does not take a thing for there, as a fade begins; a plate that is ticked off, at 50,
/// still shows.
constexpr int kSeenOpacity = 40;
/// A node that covers fewer pixels than this on screen is a speck that a child does not see.
constexpr float kSpeckPixels = 9;
/// A node narrower than this many pixels on screen, such as a banner squashed flat, is a speck too, however long.
constexpr float kThinnestPixels = 1;
/// What is drawn over a node hides it when together it takes at least this much of its light, out of 255: one picture
/// at opacity 128, or two veils at 100.
constexpr int kHidingOpacity = 128;

/// How opaque the node shows at its most: a node that hands its opacity down to nothing shows through its children
/// too, as a picture laid out at opacity 0 inside a visible one does not.
int seenOpacityOf(const engine::Node& node);

/// Why a child would not see the node at that point: hidden, faded, scaled away or to a speck, clipped or off screen,
/// or, for a node without a size or one that holds others, drawing nothing there that a child sees; empty when it
/// shows. A container and a picture are judged by what each draws there, never by a child drawn elsewhere.
std::string whyUnseen(const engine::Node& node, engine::Vec2 point);

/// Where on the screen a point of the node's world shows: where it lies, or, under a tilted layer, where the layer
/// leans it.
engine::Vec2 whereSeen(const engine::Node& node, engine::Vec2 world);

/// Why a child would see the node nowhere: why it is unseen, or why it is cut off, off screen or hidden under what is
/// drawn over it at its middle and at points spread over the rest of it that lies in the window and inside its
/// clippers, on two grids that share no point, so that what covers a few points of a node mostly in view does not
/// hide it; empty when it shows at one of them. A node without a size is looked for where it or a node inside it
/// draws.
std::string whySeenNowhere(const engine::Node& node);
/// The same for each of many nodes, which is the quicker than one by one: what is drawn at every middle is read at
/// once, and at the points spread over the rest.
std::vector<std::string> whySeenNowhere(std::span<const engine::Node* const> nodes);

/// What is drawn over a node at a point, taken together.
struct Cover {
    /// How much of the node's light reaches the eye there, from 0 to 1: the product of what each layer drawn above it
    /// lets through.
    float through = 1;
    /// Those that take the most of its light, the darkest first.
    std::vector<const engine::Node*> over;
};

/// What every kind of node that draws (a sprite, a fill, a label, a mesh, particles, tiles) draws over the node at
/// that point, read off the engine's own drawing in its own order, by global z-order across the scene, a transition's
/// still and the overlay. What is drawn inside the node or inside one of those passed over, and the guide's fingers,
/// hide nothing.
Cover coverOver(const engine::Node& node, engine::Vec2 point, std::span<const engine::Node* const> passedOver = {});

/// Why a child would not see the node at that point for what is drawn over it, naming what hides it; empty when
/// enough of its light comes through.
std::string whyHiddenUnder(const engine::Node& node, engine::Vec2 point,
                           std::span<const engine::Node* const> passedOver = {});

/// Whether a child would take the listening node for one that answers at that point: a widget by its rectangle, and
/// another listener where something of its own or inside it is drawn, however faintly, within its box if it has a size.
bool seemsToTake(const engine::Node& listener, engine::Vec2 point);

/// How much of what lies under it the node's own drawing (without its children) lets through at that point, from 0
/// to 1.
float ownLightThrough(const engine::Node& node, engine::Vec2 point);

/// The topmost node that draws at the point what a child sees, at an opacity a child sees, apart from those inside the
/// ones passed over and the guide's fingers; null when nothing does.
const engine::Node* seenAt(engine::Vec2 point, std::span<const engine::Node* const> passedOver = {});

/// Whether the point lies in the window.
bool isInWindow(engine::Vec2 point);

}  // namespace driver
