// The small effects that the story's levels share. Everything here skips a null node.
#pragma once

#include <functional>
#include <string>

#include "Engine/Graphics/Sprite.h"

namespace kb {

/// The pictures prefix + number + ".png", from `first` to `last`; one pass takes `seconds`.
struct Frames {
    const char* prefix;
    int first;
    int last;
    float seconds;

    std::string firstFile() const { return prefix + std::to_string(first) + ".png"; }
};

/// Plays beside the node's other actions. The callback follows each pass.
void playFrames(engine::Node* sprite, const Frames& frames, std::function<void()> afterPass = {}, int passes = 1);
void loopFrames(engine::Node* sprite, const Frames& frames);

/// Shows the node and fades it in from nothing.
void appear(engine::Node* node, float seconds);
/// Fades the node out, and leaves it visible.
void fadeAway(engine::Node* node, float seconds);

/// A new bobbing arrow that points down and to the left.
engine::Ref<engine::Sprite> makeArrow();
/// Shows an arrow of a layout and has it bob. Its picture points up and to the right; the layout turns it.
void showArrow(engine::Node* arrow);
void hideArrow(engine::Node* arrow);

// One stroke of rubbing changes the opacity by `step`. A stroke that finds the node at the limit or beyond it
// makes it wholly opaque, or wholly transparent, and gives true.
bool rubIn(engine::Node* node, int step, int limit);
bool rubOut(engine::Node* node, int step, int limit);

/// Water or wind that hangs on a held tool.
struct Spray {
    Frames frames;
    /// On the icon, in units of `kb::scale`.
    engine::Vec2 place;
    int zOrder = -10;
    /// It is found by its name; a level may tag it as well.
    int tag = engine::Node::kNoTag;

    static constexpr char kName[] = "WaterEffect";
};

/// Hangs the spray on the icon, unless it has one, and gives the one that it has now.
engine::Node* startSpray(engine::Node* icon, const Spray& spray);
void stopSpray(engine::Node* icon);

}  // namespace kb
