// The arcade's folders, its fitting of the design size to the window, and its dice.
#pragma once

#include <string>

#include "Toolkit/Base/Screen.h"
#include "Toolkit/Base/Utilities.h"

// Static helpers that the games share, with no state of their own. Asset names become paths
// through one function per folder, and the scaling functions all go through pin() with a different
// corner.
class MiniGameUtil {
public:
    using Node = engine::Node;
    using Size = engine::Size;

    static constexpr const char* kGetCoinsNotificationKey = "kGetCoinsNotificationKey";

    // This and the functions below only join strings: "bar1.png" becomes
    // "MiniGames/UICommon/bar1.png". Whether the file exists is not checked.
    static std::string getUICommonPath(const std::string& name) { return "MiniGames/UICommon/" + name; }
    static std::string getFindDiffPath(const std::string& name) { return "MiniGames/FindDifferences/" + name; }
    static std::string getSortingPath(const std::string& name) { return "MiniGames/Sorting/" + name; }
    static std::string getJumpPath(const std::string& name) { return "MiniGames/Jump/" + name; }
    static std::string getBirdFlyPath(const std::string& name) { return "MiniGames/BirdFly/" + name; }
    static std::string getBreakOutPath(const std::string& name) { return "MiniGames/BreakOut/" + name; }
    static std::string getFishingPath(const std::string& name) { return "MiniGames/Fishing/" + name; }
    static std::string getGetThingPath(const std::string& name) { return "MiniGames/GetThing/" + name; }
    static std::string getCardMemoryPath(const std::string& name) { return "MiniGames/CardMemory/" + name; }
    static std::string getWhackBooPath(const std::string& name) { return "MiniGames/WhackBoo/" + name; }
    static std::string getGetJumpLadderPath(const std::string& name) { return "MiniGames/JumpLadder/" + name; }
    static std::string getParkourPath(const std::string& name) { return "MiniGames/Parkour/" + name; }

    static float calculateFillScaleTimes(Size design) { return kb::Utilities::calculateFillScaleTimes(design); }
    static float calculateFitScaleTimes(Size design) { return kb::Utilities::calculateFitScaleTimes(design); }

    // These fit the design area into the window and hold it to one edge or corner.
    static void scaleLayerToLeftbottom(Node* layer, Size design) { pin(layer, design, {0, 0}); }
    // The corner is given in shares of the window: x runs from 0 at the left to 1 at the right, y
    // from 0 at the bottom to 1 at the top, so 0.5 centres the layer across.
    static void scaleLayerToMiddleBottom(Node* layer, Size design) { pin(layer, design, {0.5f, 0}); }
    static void scaleLayerToRightbottom(Node* layer, Size design) { pin(layer, design, {1, 0}); }
    static void scaleLayerToLeftTop(Node* layer, Size design) { pin(layer, design, {0, 1}); }
    // With y at 1 the layer also moves down by the safe area's height, which the bottom variants
    // ignore.
    static void scaleLayerToMiddleTop(Node* layer, Size design) { pin(layer, design, {0.5f, 1}); }
    static void scaleLayerToRightTop(Node* layer, Size design) { pin(layer, design, {1, 1}); }

    // True on every iPad, and on an iPhone whose window is wider than 320; false on other
    // platforms. dynamicValue() doubles its length by this answer.
    static bool shouldShowHighRetinaImages();
    static bool isIpad();
    // The limit is strict: an iPhone window exactly 960 high gives false, and so does an iPad of
    // any height.
    static bool isPhoneRetina();

    static std::string convertIntToString(int value) { return std::to_string(value); }
    // Gives the touch in the node's own coordinates, so it can be compared with positions of the
    // node's children. The node must not be null.
    static engine::Vec2 getLocationByTouchesInNode(const engine::Touch& touch, const Node* node) {
        return node->toLocal(touch.location);
    }

private:
    // The order matters inside: the layer is first scaled and placed, and then shifted from that
    // position for the safe area.
    static void pin(Node* layer, Size design, engine::Vec2 corner);
};

/// Any number from low to high, both included; low when it is above high.
int createRandomInt(int low, int high);

/// A length, doubled on the devices that show high-resolution pictures.
float dynamicValue(float length);
