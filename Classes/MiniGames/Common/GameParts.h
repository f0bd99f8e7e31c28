// What several games draw, roll and measure in the same way.
#pragma once

#include <initializer_list>

#include "MiniGames/Common/Pieces.h"

namespace arcade {

constexpr const char* kPopSound = "sound/MiniGames/WhackBoo/WhackBoo_normal.mp3";
constexpr const char* kBoomSound = "sound/MiniGames/WhackBoo/WhackBoo_boom.mp3";
/// Whatever its name says, this is the happy one.
constexpr const char* kWellDoneSound = "sound/MiniGames/FindDifferences/touchWrong.mp3";

/// Shows the pictures that a pattern with "%d" gives for the numbers.
engine::Action flipThrough(const std::string& pattern, std::initializer_list<int> numbers, float secondsEach);
engine::Size pictureSize(const std::string& file);
/// Adds a picture whose lower left corner lies at the parent's origin.
engine::Sprite* addScenery(engine::Node* parent, const std::string& file, int zOrder = 0);
/// Stands a booth at the foot of the design area, and its host on top as large as the window has room for.
void addBooth(engine::Node* parent, const std::string& booth, const std::string& host);

/// A whole number between two fractions of a length.
int drawBetween(float lowShare, float highShare, float length);
/// Whether the boxes of two siblings overlap, after both have shrunk to the given share of their size.
bool overlap(const engine::Node& one, const engine::Node& other, float share = 1);

/// Drops the nodes of a list that have left their parent.
template <class T>
void forgetRemoved(std::vector<engine::Ref<T>>& nodes) {
    std::erase_if(nodes, [](const engine::Ref<T>& node) { return !node->parent(); });
}

}  // namespace arcade
