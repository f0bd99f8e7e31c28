/*
 * Keeps a recipe of three distinct ingredient numbers and ticks them off by place; a separate
 * helper answers two frame events by scaling nodes.
 */
#include "GamePlay/Mixing/Recipe.h"

#include "Engine/Engine.h"

using namespace engine;

void Recipe::draw(int choices) {
    Random::seed(Clock::now() * 1000);
    wanted_ = {};
    added_ = {};
    for (int& ingredient : wanted_) {
        // The new draw already sits in the array, so a count of 2 means a duplicate. `choices`
        // must be at least 3, or no third ingredient can end the loop.
        do {
            ingredient = Random::below(choices) + 1;
        } while (std::ranges::count(wanted_, ingredient) > 1);
    }
}

std::optional<int> Recipe::add(int ingredient) {
    const int place = std::ranges::find(wanted_, ingredient) - wanted_.begin();
    // The place is tested first because `added_` has no element at kLength. `exchange` gives the
    // old tick, so adding an ingredient twice yields nothing.
    if (place == kLength || std::exchange(added_[place], true)) return std::nullopt;
    return place;
}

std::optional<int> Recipe::firstMissing() const {
    const int place = std::ranges::find(added_, false) - added_.begin();
    return place < kLength ? std::optional(place) : std::nullopt;
}

int Recipe::addedCount() const {
    return std::ranges::count(added_, true);
}

void zoomTable(const std::string& event, const std::vector<Node*>& furniture) {
    constexpr float kZoom = 1.5f;
    constexpr float kSeconds = 0.5f;
    if (event != "scaleTable" && event != "scaleTableBack") return;
    for (Node* node : furniture) node->run(act::scaleBy(kSeconds, event == "scaleTable" ? kZoom : 1 / kZoom));
}
