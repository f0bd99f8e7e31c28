// What the juice maker and medicine making share: a recipe of three, and a table that the view closes in on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

class Recipe {
public:
    static constexpr int kLength = 3;

    /// Draws three different ingredients from 1 to `choices`.
    void draw(int choices);
    /// The ingredient at a place, counted from 0.
    int operator[](int place) const { return wanted_[place]; }

    /// Ticks the ingredient off and gives its place; nothing when it is not wanted.
    std::optional<int> add(int ingredient);
    /// The place of the first ingredient that is not in yet.
    std::optional<int> firstMissing() const;
    int addedCount() const;

private:
    std::array<int, kLength> wanted_{};
    std::array<bool, kLength> added_{};
};

/// How the picture of an ingredient that is in fades.
constexpr int kTickedOffOpacity = 50;

/// Answers the frame events "scaleTable" and "scaleTableBack".
void zoomTable(const std::string& event, const std::vector<engine::Node*>& furniture);
