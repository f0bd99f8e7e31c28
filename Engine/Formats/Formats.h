// Reads the baked forms of Formats.fbs, and samples their keys. Private to the engine's sources.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Standard.h"
#include "Formats_generated.h"

namespace engine::formats {

// Each gives null, and logs one line, when the file is missing or damaged.
std::shared_ptr<const LayoutT> readLayout(const std::string& file);
/// These two parse text once for each file and content, and share what they read.
std::shared_ptr<const SkeletonT> readSkeleton(const std::string& file);
std::shared_ptr<const AtlasT> readAtlas(const std::string& file);

const AnimationT* findAnimation(const std::vector<std::unique_ptr<AnimationT>>& animations, const std::string& name);

/// The channel's value at a frame; its keys' shares are of `extent`. A switch has none before its first key.
std::optional<float> sample(const ChannelT& channel, float frame, float extent = 0);
bool isSwitch(Property property);
/// What a value of a Picture channel stands for.
std::string pictureOf(const ChannelT& channel, float value);
/// Rounds to the range of a colour's channel.
int toByte(float value);

inline Vec2 toVec2(const std::unique_ptr<Pair>& pair, Vec2 absent = {}) {
    return pair ? Vec2(pair->x(), pair->y()) : absent;
}

inline Color toColor(const std::unique_ptr<Rgba>& color, Color absent = kWhite) {
    return color ? Color(color->r(), color->g(), color->b(), color->a()) : absent;
}

inline Vec2 measure(const Lengths& lengths, Size parent) {
    return parent.at({lengths.x().share(), lengths.y().share()}) + Vec2(lengths.x().offset(), lengths.y().offset());
}

}  // namespace engine::formats
