/*
 * Loads a TMX map into a TileMap. A TileMapReader fills the map from the parsed XML in a fixed
 * order: sizes first, because layers and objects are placed by them, then tilesets, because layers
 * look up their ids there, then layers and objects. Problems are thrown as Damage or
 * MissingPicture and caught in create, so that a caller gets a whole map or null.
 */
#include "Engine/TileMap/TileMap.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

namespace engine {
namespace {

// Keeps columns times rows within int: 4096 * 4096 is 16777216.
constexpr int kLargestCount = 4096;  // Of the cells along a side, and of a tile's pixels.

// The text is not owned, so it must outlive the throw, as literals and pugixml's static
// descriptions do.
struct Damage {
    const char* what;
};

/// The picture's own loader has logged why.
struct MissingPicture {};

int count(pugi::xml_node element, const char* name, int least) {
    // A missing attribute reads as 0, which a least of 1 refuses and a least of 0, as for margin
    // and spacing, accepts.
    const int value = element.attribute(name).as_int();
    if (value < least || value > kLargestCount) throw Damage{"a size is out of range"};
    return value;
}

float units(pugi::xml_node element, const char* name) {
    const float pixels = element.attribute(name).as_float();
    if (!std::isfinite(pixels)) throw Damage{"an object has no place"};
    return pixels / kContentScale;
}

std::vector<std::uint32_t> readIds(std::string_view text) {
    std::vector<std::uint32_t> ids;
    for (size_t at = 0; (at = text.find_first_not_of(", \t\r\n", at)) != text.npos;) {
        // emplace_back adds a 0 for from_chars to fill in. A minus sign, a letter or a number past
        // 32 bits is an error, while a comma at the end of a row is skipped with the line break.
        const auto [end, error] = std::from_chars(&text[at], text.data() + text.size(), ids.emplace_back());
        if (error != std::errc()) throw Damage{"a layer's tiles are not CSV"};
        at = end - text.data();
    }
    return ids;
}

}  // namespace

/// Throws when the file is no sound map.
class TileMapReader {
public:
    // XML without a map element gives a null root, whose width reads as 0 and is refused here. The
    // root points into the document, which must outlive the reader.
    TileMapReader(const std::string& file, pugi::xml_node root)
        : folder_(files::folderOf(file)),
          root_(root),
          columns_(count(root, "width", 1)),
          rows_(count(root, "height", 1)) {}

    Ref<TileMap> read() {
        map_->tileSize_ = Size(count(root_, "tilewidth", 1), count(root_, "tileheight", 1)) / kContentScale;
        map_->setContentSize({columns_ * map_->tileSize_.width, rows_ * map_->tileSize_.height});
        for (pugi::xml_node element : root_.children("tileset")) tilesets_.push_back(readTileset(element));
        for (pugi::xml_node element : root_.children("layer")) readLayer(element);
        for (pugi::xml_node element : root_.children("objectgroup")) readObjects(element);
        return map_;
    }

private:
    Tileset readTileset(pugi::xml_node element) const {
        // A tileset that only refers to an outside file has no tilewidth here, so count refuses
        // it.
        Tileset tileset{.firstId = element.attribute("firstgid").as_uint(1),
                        .tileWidth = count(element, "tilewidth", 1),
                        .tileHeight = count(element, "tileheight", 1),
                        .margin = count(element, "margin", 0),
                        .spacing = count(element, "spacing", 0)};
        const std::string picture = element.child("image").attribute("source").value();
        if (picture.empty()) throw Damage{"a tileset has no picture"};
        tileset.texture = Texture::load(folder_ + picture);
        if (!tileset.texture) throw MissingPicture();
        return tileset;
    }

    const Tileset& tilesetFor(const std::vector<std::uint32_t>& ids) const {
        for (const Tileset& tileset : tilesets_) {
            // A layer draws from a single texture, so one tileset must hold all its ids. A layer
            // of empty cells takes the first tileset.
            if (std::ranges::all_of(ids, [&](auto id) { return id == 0 || tileset.holds(id); })) return tileset;
        }
        throw Damage{"no one tileset holds all the tiles of a layer"};
    }

    void readLayer(pugi::xml_node element) {
        const std::vector<std::uint32_t> ids = readIds(element.child_value("data"));
        // TileLayer derives its rows from the number of ids, so a wrong count could give it
        // another height than the map's.
        if (std::ssize(ids) != columns_ * rows_) throw Damage{"a layer has the wrong number of tiles"};
        TileLayer* layer = map_->addChild(make<TileLayer>(tilesetFor(ids), map_->tileSize_, columns_, ids));
        layer->setName(element.attribute("name").value());
    }

    void readObjects(pugi::xml_node element) {
        // Groups of the same name are merged into one.
        ObjectGroup& group = map_->objectGroups_[element.attribute("name").value()];
        for (pugi::xml_node object : element.children("object")) {
            const Size size(units(object, "width"), units(object, "height"));
            // The file's y is the object's top edge, while a Rect starts at the bottom: in a map
            // 100 units high, y 30 and height 20 give 100 - 30 - 20 = 50.
            const Vec2 corner(units(object, "x"), map_->contentSize().height - units(object, "y") - size.height);
            group.push_back({object.attribute("name").value(), object.attribute("type").value(), {corner, size}});
        }
    }

    std::string folder_;
    pugi::xml_node root_;
    int columns_;
    int rows_;
    std::vector<Tileset> tilesets_;
    Ref<TileMap> map_ = make<TileMap>();
};

Ref<TileMap> TileMap::create(const std::string& file) {
    const std::optional<std::string> text = files::read(file);
    if (!text) return nullptr;
    try {
        pugi::xml_document document;
        if (const auto parsed = document.load_buffer(text->data(), text->size()); !parsed) {
            throw Damage{parsed.description()};
        }
        return TileMapReader(file, document.child("map")).read();
    } catch (const Damage& damage) {
        log::error("the tile map %s is damaged: %s", file.c_str(), damage.what);
    } catch (const MissingPicture&) {
    }
    return nullptr;
}

const ObjectGroup* TileMap::objectGroup(std::string_view name) const {
    const auto found = objectGroups_.find(name);
    // The pointer leads into the map's own storage, so it must not be used after the TileMap is
    // gone.
    return found == objectGroups_.end() ? nullptr : &found->second;
}

}  // namespace engine
