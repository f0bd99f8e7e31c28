// The eight tools of the bath, in the order of their use, by the names that they have in its layout.
#pragma once

namespace spa {

enum Step { kSalt, kFlower, kShampoo, kLotion, kBodyRinse, kMask, kMaskRinse, kDryer, kStepCount };

struct Tool {
    /// What follows the finger.
    const char* node;
    /// The bath's own number for it, which is not its place in the order of use.
    int tag;
    /// Stands in on the shelf for a node that is transparent at rest.
    const char* icon = nullptr;
    /// Pulses along with the icon that lies in it.
    const char* bowl = nullptr;
    /// Gray until the tool's turn comes.
    const char* tinted = nullptr;
    /// A shower's water.
    const char* jet = nullptr;
    /// How high in the window the top of a shower can be lifted, as a share of its picture's height: the end of its
    /// hose never shows.
    float reach = 0;
    const char* guideKey;
    const char* guideTarget;

    constexpr const char* onShelf() const { return icon ? icon : node; }
};

inline constexpr Tool kTools[kStepCount] = {
    {.node = "salt_brush",
     .tag = 7,
     .icon = "spa_xzt_yy_1",
     .bowl = "spa_xzt_yy_0",
     .guideKey = "salt_brushguide",
     .guideTarget = "salt_brush_0"},
    {.node = "flower", .tag = 0, .tinted = "flower", .guideKey = "flowerguide", .guideTarget = "flower_0"},
    {.node = "Sprite_shampoo", .tag = 3, .guideKey = "shampooguide", .guideTarget = "Panel_2"},
    {.node = "Sprite_lotion", .tag = 1, .tinted = "LotionNode", .guideKey = "lotionguide", .guideTarget = "spappGuide"},
    {.node = "pp_shower",
     .tag = 2,
     .icon = "spa_tool_hs_1",
     .tinted = "spa_tool_hs_1",
     .jet = "Particle_shower",
     .reach = 0.7f,
     .guideKey = "ppshowerguide",
     .guideTarget = "Panel_2"},
    {.node = "spa_brush",
     .tag = 4,
     .icon = "spa_xzt_mm_1",
     .bowl = "spa_xzt_mm_0",
     .guideKey = "mmbrushguide",
     .guideTarget = "Panel_3"},
    {.node = "spa_shower",
     .tag = 5,
     .icon = "spa_tool_hs_2",
     .tinted = "spa_tool_hs_2",
     .jet = "Particle_shower_0",
     .reach = 0.68f,
     .guideKey = "mmshowerguide",
     .guideTarget = "Panel_3"},
    {.node = "hair_dryer", .tag = 6, .tinted = "hair_dryer", .guideKey = "hairdryerguide", .guideTarget = "Panel_2"},
};

}  // namespace spa
