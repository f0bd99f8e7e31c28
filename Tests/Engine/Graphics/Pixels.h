// Small pictures to draw with, and checks of what was drawn.
#pragma once

#include "Engine/Graphics/Screenshot.h"
#include "Tests/Driver/EngineTest.h"

namespace engine {

inline void PrintTo(Color color, std::ostream* out) {
    *out << format("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

}  // namespace engine

namespace pixels {

constexpr engine::Color kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

MATCHER_P(IsNear, color, "is near " + testing::PrintToString(color)) {
    const auto differences = {arg.r - color.r, arg.g - color.g, arg.b - color.b, arg.a - color.a};
    return std::ranges::all_of(differences, [](int difference) { return std::abs(difference) <= 4; });
}

/// The pixel at a point given in units from the lower left.
inline engine::Color at(const engine::Image& image, float x, float y) {
    return image.at(x * engine::kContentScale, image.height() - 1 - static_cast<int>(y * engine::kContentScale));
}

inline int count(const engine::Image& image, engine::Color color) {
    return std::ranges::count(image.pixels(), color);
}

/// 20 units square: red and green above, blue and white below.
inline engine::Image quarters() {
    engine::Image image(40, 40);
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 40; ++column) {
            image.at(column, row) = row < 20 ? (column < 20 ? kRed : kGreen) : (column < 20 ? kBlue : engine::kWhite);
        }
    }
    return image;
}

/// Saves into the test's data folder, and gives the path.
inline std::string saved(const engine::Image& image, const std::string& name) {
    EXPECT_TRUE(image.save(driver::dataFolder() + name));
    return driver::dataFolder() + name;
}

inline std::string saved(const engine::ValueMap& root, const std::string& name) {
    EXPECT_TRUE(engine::writeValueList(driver::dataFolder() + name, root));
    return driver::dataFolder() + name;
}

/// A sprite of the picture with its lower left corner at a point.
inline engine::Ref<engine::Sprite> spriteAt(engine::Image image, engine::Vec2 corner = {}) {
    auto sprite = engine::Sprite::create(engine::Texture::create(std::move(image)));
    sprite->setAnchor({0, 0});
    sprite->setPosition(corner);
    return sprite;
}

/// The nodes, drawn in order into a fresh render texture.
inline engine::Image drawn(std::initializer_list<engine::Ref<engine::Node>> nodes, engine::Size size = {100, 100}) {
    const auto target = engine::RenderTexture::create(size);
    target->begin();
    for (engine::Node* node : nodes) target->capture(node);
    target->end();
    return target->toImage();
}

}  // namespace pixels
