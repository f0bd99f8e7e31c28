/*
 * Wraps the engine's settings store, and works out scales and positions from the window's current
 * size.
 */
#include "Toolkit/Base/Utilities.h"

#include "Engine/Engine.h"

using namespace engine;

namespace kb {

void Utilities::createStorage() {
    settings();
}

void Utilities::localStorageSetItem(const std::string& key, const std::string& value) {
    settings().setString(key, value);
    settings().flush();
}

std::string Utilities::localStorageGetItem(const std::string& key) {
    return settings().getString(key);
}

float Utilities::calculateFillScaleTimes(Size design) {
    return std::max(windowSize().width / design.width, windowSize().height / design.height);
}

float Utilities::calculateFitScaleTimes(Size design) {
    return std::min(windowSize().width / design.width, windowSize().height / design.height);
}

void Utilities::scaleAndPin(Node* layer, Size design, Vec2 pin) {
    const float fit = calculateFitScaleTimes(design);
    layer->setAnchor({0, 0});
    layer->setScale(fit);
    // The zero anchor makes the position the layer's lower left corner. In a 1200x600 window an
    // 800x600 design has fit min(1.5, 1) = 1, and pin {1, 0} puts it at 1200 - 800 = 400.
    layer->setPosition(windowSize().at(pin) - (design * fit).at(pin));
}

}  // namespace kb
