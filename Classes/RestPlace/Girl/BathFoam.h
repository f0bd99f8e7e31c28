// The pieces of foam on the girl in her bath, which tools lay on and showers wash off. Points are in the world.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Toolkit/Skeleton/KBSkeletonAnimation.h"

class BathFoam {
public:
    enum Group { kShampoo, kLotion, kMask };

    explicit BathFoam(KBSkeletonAnimation& skeleton);

    /// True once the whole group shows. The first call, whatever its group, puts every piece in place, unseen.
    bool lather(engine::Vec2 point, int group);
    /// True once nothing is left. Shampoo and lotion count as one, and their last few pieces go by themselves.
    bool rinse(engine::Vec2 point, int group);
    /// The lower left corner of the group's first piece that does not show.
    std::optional<engine::Vec2> nextPlace(int group) const;

private:
    struct Piece {
        Group group;
        std::string slot;
        std::string attachment;
        bool shown = false;
    };

    void prepare();
    void setShownAt(engine::Vec2 point, int group, bool shown);
    void fade(Piece& piece, bool shown, float seconds);
    int count(int group, bool shown) const;

    KBSkeletonAnimation& skeleton_;
    std::vector<Piece> pieces_;
    bool prepared_ = false;
};
