// What the driver's finger can see: whether a node shows, and what is drawn over a point.
#pragma once

#include <span>
#include <string>

#include "Engine/Scene/Node.h"

namespace driver {

/// Fainter than this a child does not take a thing for there, as a fade begins; a plate that is ticked off, at 50,
/// still shows.
constexpr int kSeenOpacity = 40;
/// A picture at least this opaque hides what lies under it.
constexpr int kHidingOpacity = 128;

/// How opaque the node shows at its most: a node that hands its opacity down to nothing shows through its children
/// too, as a picture laid out at opacity 0 inside a visible one does not.
int seenOpacityOf(const engine::Node& node);

/// Why a child would not see the node at that point: hidden, faded, scaled away, clipped or off screen; empty when
/// it shows.
std::string whyUnseen(const engine::Node& node, engine::Vec2 point);

/// The picture (a sprite or a colour layer) that is drawn over the node at that point and hides it, or null. Pictures
/// inside the node or inside one of those passed over, and the guide's fingers, hide nothing.
const engine::Node* pictureOver(const engine::Node& node, engine::Vec2 point,
                                std::span<const engine::Node* const> passedOver = {});

/// Whether a child would take the listening node for one that answers at that point: a widget by its rectangle, and
/// another listener where a picture of its own or inside it shows, however faintly, within its box if it has a size.
bool seemsToTake(const engine::Node& listener, engine::Vec2 point);

/// The picture drawn on top at that point, or null where nothing shows.
const engine::Node* topPictureAt(engine::Vec2 point);

/// Whether the point lies in the window.
bool isInWindow(engine::Vec2 point);

}  // namespace driver
