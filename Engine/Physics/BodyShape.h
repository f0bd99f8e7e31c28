// What a body is made of, and the files that define such shapes by name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Geometry.h"

namespace engine {

struct BodyShape {
    struct Circle {
        Vec2 center;
        float radius = 0;
    };
    using Polygon = std::vector<Vec2>;  ///< Convex.

    static BodyShape box(Size size);

    std::vector<Polygon> polygons;
    std::vector<Circle> circles;
    /// Where the shape's origin lies on its node, in fractions of the content size.
    Vec2 anchor{0.5f, 0.5f};
};

class BodyDefinitions {
public:
    /// Reads a value list of bodies, multiplying the polygons' corners by the scale.
    /// Nothing, and logged, when the file is missing or damaged.
    static std::optional<BodyDefinitions> load(const std::string& file, float polygonScale);

    /// An unknown name is logged, and gives a shape that touches nothing.
    BodyShape shape(std::string_view name) const;

private:
    std::string file_;
    std::map<std::string, BodyShape, std::less<>> shapes_;
};

}  // namespace engine
