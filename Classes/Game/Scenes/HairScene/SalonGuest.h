// The member of the family in the salon's chair: clothes, hair, lather and drops.
#pragma once

#include <string>
#include <vector>

#include "Engine/Graphics/Sprite.h"

namespace kb {

struct GuestLooks {
    /// The figure's name in the layout.
    const char* figure;
    const char* cape;
    const char* hairPrefix;
    const char* dryHair;
    const char* ownClothes;
};

class SalonGuest {
public:
    /// The number that follows the hair prefix.
    enum class Hair { Wet = 1, Damp, BlowDried, Combed };

    /// Finds the figure under the level and shows it.
    void seat(engine::Node& level, const GuestLooks& looks);
    engine::Node* figure() const { return figure_; }

    void wearCape() const { wear(looks_->cape); }
    void wearOwnClothes() const { wear(looks_->ownClothes); }

    // Each of these cross-fades from the hair that shows.
    void changeHair(const std::string& picture, float seconds = 1);
    void changeHair(Hair hair);
    void towelDry() { changeHair(looks_->dryHair, 0.5f); }

    /// Brings out the bubbles of one panel.
    void lather(const char* panel);
    /// Washes off the bubbles that reach into a box of the world.
    void rinse(const engine::Rect& water);
    int bubblesLeft() const { return static_cast<int>(bubbles_.size()); }
    /// The last bubbles go, and the hair drips.
    void finishRinsing();

private:
    void wear(const char* picture) const;

    const GuestLooks* looks_ = nullptr;
    engine::Node* figure_ = nullptr;
    engine::Sprite* shownHair_ = nullptr;
    engine::Sprite* spareHair_ = nullptr;
    std::vector<engine::Node*> bubbles_;
};

}  // namespace kb
