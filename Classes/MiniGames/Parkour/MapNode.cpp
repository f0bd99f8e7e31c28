/*
 * Builds a road without end out of tile layers and item layers that are loaded once and moved.
 * After a successful init, restart empties the road and lays the first bridge at height 0. Each
 * addMap then puts a theme's tiles and one item layer at mapsHeight_, fills the layer, and raises
 * that height. A spawned item hangs in its item layer, which draws it, and is also listed in
 * items_, which collideWith walks until the item reports that it has left.
 */
#include "MiniGames/Parkour/MapNode.h"

using namespace engine;

namespace {

constexpr const char* kThemeFiles[] = {"BridgeTile.tmx", "CityTile.tmx", "BeachTile.tmx", "DesertTile.tmx",
                                       "ForsetTile.tmx"};
constexpr int kLastTheme = std::size(kThemeFiles) - 1;
constexpr int kTilesPerLane = 3;
constexpr int kThirds = 3;
constexpr int kItemLayerZ = 2;
/// Each item layer holds its items in one node of this tag and z-order; the sprites are batched anyway.
constexpr int kItemsTag = 1;
constexpr int kItemsZ = 1;
/// One for each digit of a bridge's number.
constexpr int kMarkerTags[] = {100, 200, 300};
constexpr int kHighestMarker = 999;

/// Paints the bridge's number on it.
void addMarker(Node& layer, int number) {
    // The cap keeps the digits within kMarkerTags, which they index: bridge 1000 shows 999 again.
    const std::string digits = std::to_string(std::min(number, kHighestMarker));
    const int count = digits.size();
    const float spacing = count == std::ssize(kMarkerTags) ? 1.5f : 1;
    for (int i = 0; i < count; ++i) {
        const Ref<Sprite> digit =
            Sprite::createFromSheet(format(count == 1 ? "dq_%d.png" : "dq_0%d.png", digits[i] - '0'));
        if (!digit) continue;
        // Centres the row on the layer's middle: two digits of width w sit at -0.5w and 0.5w,
        // three at -1.5w, 0 and 1.5w.
        const float offset = (i - (count - 1) / 2.f) * spacing * digit->contentSize().width;
        digit->setPosition(layer.contentSize().at({0.5f, 0.2f}) + Vec2(offset, 0));
        layer.addChild(digit, 0, kMarkerTags[i]);
    }
}

void removeMarker(Node& layer) {
    for (int tag : kMarkerTags) layer.removeChildByTag(tag);
}

Node& itemsOf(Node& layer) {
    return *layer.childByTag(kItemsTag);
}

// A repeated draw moves to its neighbour: with six groups, a second 2 becomes 3 and a second 5
// becomes 4. A previous of -1 rules nothing out. The count must be at least 2, or there is no
// other to pick.
int pickOtherThan(int previous, int count) {
    const int pick = Random::below(count);
    if (pick != previous) return pick;
    return pick == count - 1 ? pick - 1 : pick + 1;
}

}  // namespace

bool MapNode::init(const std::string& folder) {
    for (const char* file : kThemeFiles) {
        if (!loadTheme(folder + "Tile/" + file)) return false;
    }
    for (Node*& layer : itemLayers_) {
        layer = addChild(Node::create(), kItemLayerZ);
        layer->addChild(Node::create(), kItemsZ, kItemsTag);
    }
    SpriteFrame::addSheet(folder + "prop_default.plist");
    // The items take the nearest pixel rather than a smoothed one, so that they stay crisp on the tilted, scaled road.
    itemsTexture_ = Texture::load(folder + "prop_default.png");
    if (itemsTexture_) itemsTexture_->setSmooth(false);
    SpriteFrame::addSheet(folder + "Num_default.plist");
    return true;
}

bool MapNode::loadTheme(const std::string& file) {
    const Ref<TileMap> map = TileMap::create(file);
    if (!map) return false;
    // Entries follow the order of kThemeFiles, so a theme's number is also its index here.
    Theme& theme = themes_.emplace_back(map->layer("MapLayer"));
    bool isWhole = theme.tiles != nullptr;
    for (int i = 0; i < kGroupsPerTheme; ++i) {
        const ObjectGroup* group = map->objectGroup(format("Object%d", i + 1));
        // The maps count from 1, so "Object1" fills group 0. The group is copied because the map
        // is held only until this method ends.
        if (group) theme.groups[i] = *group;
        isWhole = isWhole && group;
    }
    if (isWhole) {
        addChild(theme.tiles)->setName(file);
    } else {
        log::error("%s lacks \"MapLayer\" or one of its object groups", file.c_str());
    }
    return isWhole;
}

float MapNode::laneWidth() const {
    return kTilesPerLane * themes_[kBridge].tiles->tileSize().width;
}

void MapNode::restart() {
    for (Node* layer : itemLayers_) {
        removeMarker(*layer);
        itemsOf(*layer).removeAllChildren();
    }
    // Hides the landscapes of the last run, which would otherwise stay where they lay.
    for (Theme& theme : themes_) theme.tiles->setVisible(false);
    // The items have left their layers, but without this collideWith would go on testing them.
    items_.clear();
    mapsHeight_ = 0;
    addMap(kBridge, 0);
}

// A theme has one set of tiles, so laying it again moves them. Its earlier segment must be out of
// sight by then, and so must whatever still hangs in the item layer of two segments ago.
void MapNode::addMap(int theme, int segment) {
    TileLayer& tiles = *themes_[theme].tiles;
    tiles.setVisible(true);
    placeOnTop(tiles);

    Node& layer = *itemLayers_[segment % 2];
    removeMarker(layer);
    // The size comes first: the layer's centring, the bridge's number and the items' drop are all
    // measured from it.
    layer.setContentSize(tiles.contentSize());
    placeOnTop(layer);
    // Bridges alternate with landscapes, so segments 0, 2 and 4 carry the numbers 1, 2 and 3.
    if (theme == kBridge) addMarker(layer, segment / 2 + 1);
    addItems(layer, segment);
    // Raised last, since the tiles and the item layer must both be placed at the old height.
    mapsHeight_ += tiles.contentSize().height;
}

void MapNode::placeOnTop(Node& layer) const {
    layer.setPosition((kMiniGameSizeDevice.width - layer.contentSize().width) / 2, mapsHeight_);
}

// Segments 1, 3, 5 and 7 take the layouts of themes 1 to 4, and segment 9 takes 4 again; even
// segments take the bridge's. The theme of the tiles plays no part in this.
void MapNode::addItems(Node& layer, int segment) {
    // The layouts get harder up to the forest's and stay there, while the tiles go round.
    const Theme& layouts = themes_[segment % 2 == 1 ? std::min(segment / 2 + 1, kLastTheme) : kBridge];
    // The rider starts in the lowest third of the first segment.
    const int thirds = segment == 0 ? kThirds - 1 : kThirds;
    // The pick is carried from third to third, so neighbouring thirds of a segment never share a
    // group.
    for (int third = 0, pick = -1; third < thirds; ++third) {
        pick = pickOtherThan(pick, kGroupsPerTheme);
        // Third 0 is the top one: in a segment 900 high, the groups drop by 0, 300 and 600.
        const float drop = third * layer.contentSize().height / kThirds;
        for (const MapObject& object : layouts.groups[pick]) spawn(layer, object, drop);
    }
}

void MapNode::spawn(Node& layer, const MapObject& object, float drop) {
    const Ref<PropSprite> item = PropSprite::createForObject(Value(object.type).asInt());
    if (!item) return;
    item->setPosition(object.area.center() - Vec2(0, drop));
    items_.push_back(itemsOf(layer).addChild(item));
}

// The reference in items_ keeps an item alive while it takes itself off its layer during the call.
void MapNode::collideWith(Rider& rider) {
    std::erase_if(items_, [&](const Ref<PropSprite>& item) { return item->CollideWitchHero(rider); });
}
