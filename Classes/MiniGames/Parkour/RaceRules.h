// What the hover-board race and its arcade twin, the car race, do differently on one and the same road.
#pragma once

#include <string>

#include "Toolkit/Base/Screen.h"

struct RaceRules {
    /// Where the tile maps and sprite sheets are, and the sounds; both end in "/".
    std::string pictureFolder;
    std::string soundFolder;
    /// How many landscapes take turns between the bridges.
    int landscapes = 0;
    /// The share of the rider's height, from its foot, that obstacles can hit.
    float hitHeight = 0;
    /// How much the magnet's pull on an item grows in a second.
    float pullGrowth = 0;
    /// Whether a touch that begins while the rider is not running is still taken, so that it steers once the run is on.
    bool takesTouchesAtRest = false;
};

/// How far above the foot of the world the rider travels.
inline float riderBaseLine() {
    return 115 * sizeScale;
}
