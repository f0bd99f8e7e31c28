// The scenes of the story, by the numbers that the tables and the stored checkpoints use.
#pragma once

namespace kb {

enum class eSceneID {
    Start = 1,
    Drama = 2,
    ChangeClothes = 3,
    FaceSpa = 4,
    BackSpa = 5,
    FootSpa = 6,
    HairSalon = 7,
    GoHomeChangeClothes = 8,
};

}  // namespace kb
