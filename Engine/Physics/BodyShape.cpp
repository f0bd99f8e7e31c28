/*
 * Reads named collision shapes from a value list, and makes plain boxes. Loading hands each body
 * to readBody, which collects its circles and polygons. The readers throw Damage at the first
 * fault, and load catches it, so one bad body rejects the whole file.
 */
#include "Engine/Physics/BodyShape.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/ValueList.h"

namespace engine {
namespace {

constexpr float kFarthest = 1e6f;

struct Damage {
    const char* what;
};

/// From "{x,y}".
Vec2 readPoint(const Value& value) {
    const std::string text = value.asString();
    const size_t comma = text.find(',');
    if (!text.starts_with('{') || !text.ends_with('}') || comma == text.npos) throw Damage{"a point is misspelt"};
    // Blanks after the brace or comma are skipped: in "{3, -4}" the second number is read from
    // "-4}". The closing brace guarantees that something other than a blank is found.
    const auto number = [&](size_t from) { return Value(text.substr(text.find_first_not_of(' ', from))).asFloat(); };
    const Vec2 point(number(1), number(comma + 1));
    // Written as a negated comparison so that NaN, which compares false, is rejected too.
    if (!(point.length() < kFarthest)) throw Damage{"a point is out of range"};
    return point;
}

BodyShape::Polygon readPolygon(const Value& corners, float scale) {
    BodyShape::Polygon polygon;
    for (const Value& corner : corners.asVector()) polygon.push_back(readPoint(corner) * scale);
    if (polygon.size() < 3) throw Damage{"a polygon has too few corners"};
    return polygon;
}

BodyShape::Circle readCircle(const Value& circle) {
    const float radius = circle["radius"].asFloat();
    if (!(radius > 0 && radius < kFarthest)) throw Damage{"a radius is out of range"};
    return {readPoint(circle["position"]), radius};
}

// The scale is passed to the polygons only; circles keep the stored centre and radius.
BodyShape readBody(const Value& body, float scale) {
    BodyShape shape{.anchor = readPoint(body["anchorpoint"])};
    for (const Value& fixture : body["fixtures"].asVector()) {
        const std::string type = fixture["fixture_type"].asString();
        if (type == "CIRCLE") {
            shape.circles.push_back(readCircle(fixture["circle"]));
        } else if (type == "POLYGON") {
            for (const Value& each : fixture["polygons"].asVector()) shape.polygons.push_back(readPolygon(each, scale));
        } else {
            throw Damage{"a fixture is of no known type"};
        }
    }
    if (shape.polygons.empty() && shape.circles.empty()) throw Damage{"a body is empty"};
    return shape;
}

}  // namespace

// The corners lie around the origin: a size of 40 by 20 gives x of -20 and 20, y of -10 and 10.
// With the default anchor the box is centred on its node.
BodyShape BodyShape::box(Size size) {
    const auto [x, y] = size.center();
    return {.polygons = {{{-x, -y}, {x, -y}, {x, y}, {-x, y}}}};
}

std::optional<BodyDefinitions> BodyDefinitions::load(const std::string& file, float polygonScale) {
    const Value root = readValueList(file);
    if (root.isNull()) return std::nullopt;
    try {
        BodyDefinitions definitions;
        definitions.file_ = file;
        for (const auto& [name, body] : root["bodies"].asMap())
            definitions.shapes_[name] = readBody(body, polygonScale);
        if (definitions.shapes_.empty()) throw Damage{"it has no bodies"};
        return definitions;
    } catch (const Damage& damage) {
        log::error("the body definitions %s are damaged: %s", file.c_str(), damage.what);
        return std::nullopt;
    }
}

BodyShape BodyDefinitions::shape(std::string_view name) const {
    // The map's transparent comparison lets the view be looked up without making a string.
    if (const auto found = shapes_.find(name); found != shapes_.end()) return found->second;
    log::error("no body \"%s\" in %s", std::string(name).c_str(), file_.c_str());
    return {};
}

}  // namespace engine
