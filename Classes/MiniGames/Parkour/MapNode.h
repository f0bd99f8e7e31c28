// The endless road: a stack of tile-map segments with their items. A new segment takes the tiles of its theme, and
// one of two item layers, from further down, so the road never grows in memory.
#pragma once

#include <array>

#include "Engine/TileMap/TileMap.h"
#include "MiniGames/Parkour/PropSprite.h"

class MapNode : public engine::Node {
public:
    /// The other themes are the landscapes: city, beach, desert and forest.
    static constexpr int kBridge = 0;

    using Node::init;
    /// Loads the maps and sheets of that folder. The road is empty until `restart`.
    bool init(const std::string& folder);
    /// Takes everything away, and lays the first bridge.
    void restart();
    /// Lays a segment, counted from 0, on top of the road.
    void addMap(int theme, int segment);
    /// Tests every item against the rider, and forgets those that have left.
    void collideWith(Rider& rider);

    float getMapsHeight() const { return mapsHeight_; }
    float laneWidth() const;

private:
    static constexpr int kGroupsPerTheme = 6;

    struct Theme {
        engine::Ref<engine::TileLayer> tiles;
        /// Each lays out a third of a segment, and lies in the map's top third.
        std::array<engine::ObjectGroup, kGroupsPerTheme> groups;
    };

    bool loadTheme(const std::string& file);
    void placeOnTop(engine::Node& layer) const;
    void addItems(engine::Node& layer, int segment);
    void spawn(engine::Node& layer, const engine::MapObject& object, float drop);

    float mapsHeight_ = 0;
    std::vector<Theme> themes_;
    /// For the even and the odd segments.
    std::array<engine::Node*, 2> itemLayers_{};
    /// In the order in which they were laid.
    std::vector<engine::Ref<PropSprite>> items_;
    /// The sheet of the items, kept unsmoothed for as long as the road lasts.
    engine::Ref<engine::Texture> itemsTexture_;
};
