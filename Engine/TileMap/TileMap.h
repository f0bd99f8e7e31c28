// A map from a TMX file: upright tile layers, written as CSV, which become its children, and groups of objects.
// The file measures in pixels from the top; everything here is in units from the bottom.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/TileMap/TileLayer.h"

namespace engine {

struct MapObject {
    std::string name;
    std::string type;
    Rect area;
};

using ObjectGroup = std::vector<MapObject>;

class TileMap : public Node {
public:
    /// Null, and logged, when the file or one of its pictures is missing or damaged.
    static Ref<TileMap> create(const std::string& file);

    Size tileSize() const { return tileSize_; }
    /// These two give null for a name that the map does not have.
    TileLayer* layer(std::string_view name) const { return childByName<TileLayer>(name); }
    const ObjectGroup* objectGroup(std::string_view name) const;

private:
    friend class TileMapReader;

    Size tileSize_;
    std::map<std::string, ObjectGroup, std::less<>> objectGroups_;
};

}  // namespace engine
