// Stored texts, and the scaling of layers that were designed for another size than the window's.
#pragma once

#include <string>

#include "Engine/Scene/Node.h"

namespace kb {

class Utilities {
public:
    using Node = engine::Node;
    using Size = engine::Size;

    static void createStorage();
    /// Stores and flushes.
    static void localStorageSetItem(const std::string& key, const std::string& value);
    /// Empty for an absent key.
    static std::string localStorageGetItem(const std::string& key);

    /// The scale at which the design covers the window.
    static float calculateFillScaleTimes(Size design);
    /// The scale at which all of the design shows.
    static float calculateFitScaleTimes(Size design);

    /// Fits the layer into the window and lays its point `pin`, in fractions of its size, on the window's same point.
    static void scaleAndPin(Node* layer, Size design, engine::Vec2 pin);
    static void scaleLayerToLeftBottom(Node* layer, Size design) { scaleAndPin(layer, design, {0, 0}); }
    static void scaleLayerToMiddleBottom(Node* layer, Size design) { scaleAndPin(layer, design, {0.5f, 0}); }
    static void scaleLayerToRightBottom(Node* layer, Size design) { scaleAndPin(layer, design, {1, 0}); }
    static void scaleLayerToMiddleMiddle(Node* layer, Size design) { scaleAndPin(layer, design, {0.5f, 0.5f}); }
    static void scaleLayerToLeftTop(Node* layer, Size design) { scaleAndPin(layer, design, {0, 1}); }
    static void scaleLayerToMiddleTop(Node* layer, Size design) { scaleAndPin(layer, design, {0.5f, 1}); }
    static void scaleLayerToRightTop(Node* layer, Size design) { scaleAndPin(layer, design, {1, 1}); }

    static engine::Vec2 getLocationByTouchesInNode(const engine::Touch& touch, const Node* node) {
        return node->toLocal(touch.location);
    }
    static std::string convertIntToString(int value) { return std::to_string(value); }
};

}  // namespace kb
