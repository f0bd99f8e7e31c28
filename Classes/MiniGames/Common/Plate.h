// The plate of the tips page, the pause page or the game-over banner; it has room for a native ad if one is ready.
#pragma once

#include "Engine/Scene/Node.h"
#include "Platform/Analytics/KelbraTrackConst.h"

namespace arcade {

class Plate {
public:
    /// `kind` is "Tips", "Pause" or "Over".
    explicit Plate(const char* kind);

    engine::Node* root() const { return root_; }
    /// The part that the page fills.
    engine::Node* base() const { return base_; }
    bool hasNativeAd() const { return adPanel_ != nullptr; }
    /// Call it once the plate is in its place.
    void showNativeAd(KelbraTrackConst place) const;

private:
    engine::Ref<engine::Node> root_;
    engine::Node* base_ = nullptr;
    engine::Node* adPanel_ = nullptr;
};

}  // namespace arcade
