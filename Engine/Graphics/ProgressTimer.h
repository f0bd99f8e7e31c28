// A node that shows a share of a sprite's picture: as a bar, or as a sector that opens clockwise from the top.
#pragma once

#include "Engine/Graphics/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// Takes the sprite's size, is anchored at its centre and starts at 0 percent. Null without a sprite.
    static Ref<ProgressTimer> create(Ref<Sprite> sprite, Type type = Type::Radial);

    Sprite* sprite() const { return sprite_; }
    /// Kept between 0 and 100.
    void setPercentage(float percentage);
    float percentage() const { return percentage_; }
    /// The point that a bar grows from, as a share of the size: (0, 0) fills from the left or the bottom.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// Which sides of a bar grow: (1, 0), the default, is its width alone and (0, 1) its height alone.
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    using Outline = std::vector<Vec2>;  // Convex, in shares of the size.

    ProgressTimer(Ref<Sprite> sprite, Type type);
    std::vector<Outline> barPieces() const;
    std::vector<Outline> sectorPieces() const;

    Ref<Sprite> sprite_;
    Type type_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 0};
};

}  // namespace engine
