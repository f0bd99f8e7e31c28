/*
 * Supplies what ClothesLevel needs for the change from bathrobe to own clothes: the level plan, a
 * wardrobe chosen by role from kOwnClothes, and the drama that follows. The base class runs the
 * play, asks for the wardrobe while it sets up, and calls DisplayNextButton from the display at
 * the end.
 */
#include "Game/Scenes/ChangeClothesScene/GoHomeChangeClothesScene.h"

#include "AppShell/AppShell.h"
#include "Toolkit/Base/SceneManager.h"

namespace kb {

KB_REGISTER_READER(GoHomeChangeClothesScene);
KB_REGISTER_SCENE(GoHomeChangeClothes, [](int) { return GoHomeChangeClothesScene::scene(); });
REGISTER_DEV_SCENE(GoHomeChangeClothesScene);

namespace {

// Lies above the range 9 to 61 that DramaScene can skip, so switching the level dramas off does
// not skip this one.
constexpr int kNextDrama = 64;

struct OwnClothes {
    /// What the names of the bathrobe's pictures start with.
    const char* robe;
    // The ids are bar tools in the order of dressing, and the names are nodes on the figure.
    std::vector<Wardrobe::Garment> garments;
};

/// By role.
const OwnClothes kOwnClothes[] = {
    {"Images/hyp/sl/hyp_sl_bb",
     {{512, {"spriteClothes", "spriteSleeve"}}, {513, {"spritePants"}}, {514, {"spriteShoes"}}}},
    {"Images/hyp/sl/hyp_sl_mm", {{515, {"spriteClothes"}}, {516, {"spriteShoes"}}}},
    {"Images/hyp/sl/hyp_sl_nh",
     {{509, {"spriteClothes", "spriteSleeve"}}, {510, {"spritePants"}}, {511, {"spriteShoes"}}}},
    {"Images/hyp/sl/hyp_sl_nr", {{517, {"spriteClothes"}}, {518, {"spritePants"}}, {519, {"spriteShoes"}}}},
};

}  // namespace

const LevelPlan& GoHomeChangeClothesScene::plan() const {
    // Static because the caller gets a reference, which has to outlive the call.
    static const LevelPlan kPlan{
        .scene = eSceneID::GoHomeChangeClothes,
        .source = "Classes/Game/Scenes/ChangeClothesScene/GoHomeChangeClothesScene",
        .placement = kStikeezLocationChangeClothesScene,
        .background = "ImageBG",
        .opening = "start",
        .stepRows = {2, 3, 1, 4},
    };
    return kPlan;
}

Wardrobe GoHomeChangeClothesScene::wardrobe() const {
    // The table has four rows, so the role index must be 0 to 3 and follow their order.
    const OwnClothes& own = kOwnClothes[roleIndex()];
    const std::string robe = own.robe;
    return {
        .hangerPicture = "SpriteHanger2",
        .pieces = {{0, "Bathrobe", {"Clothes"}}, {1, "BathrobeShoes", {"Shoes"}}},
        .sleeves = Wardrobe::Sleeves{"BathrobeSleeve", robe + "4.png", robe + "3.png"},
        .garments = own.garments,
    };
}

void GoHomeChangeClothesScene::DisplayNextButton() {
    leaveFor(kNextDrama);
}

}  // namespace kb
