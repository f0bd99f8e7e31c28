/*
 * Describes one undressing level by data and leaves the play to its base class. `plan` names the
 * layout's parts and the step rows, and `wardrobe` lists by role what comes off and what goes on.
 * `DisplayNextButton` then leaves for the drama after a delay.
 */
#include "Game/Scenes/ChangeClothesScene/ChangeClothesScene.h"

#include "AppShell/AppShell.h"
#include "Toolkit/Base/SceneManager.h"

namespace kb {

KB_REGISTER_READER(ChangeClothesScene);
KB_REGISTER_SCENE(ChangeClothes, [](int) { return ChangeClothesScene::scene(); });
REGISTER_DEV_SCENE(ChangeClothesScene);

constexpr int kNextDrama = 9;
/// By role. The bathrobe has the next id.
constexpr int kSlipperTools[] = {503, 505, 501, 507};

const LevelPlan& ChangeClothesScene::plan() const {
    static const LevelPlan kPlan{
        .scene = eSceneID::ChangeClothes,
        .source = "Classes/Game/Scenes/ChangeClothesScene/ChangeClothesScene",
        .placement = kStikeezLocationChangeClothesScene,
        .background = "ImageBG",
        .opening = "start",
        .stepRows = {2, 3, 1, 4},
    };
    return kPlan;
}

Wardrobe ChangeClothesScene::wardrobe() const {
    const std::string who = roleName();
    // `roleIndex` must lie within the four entries. The first role gets slippers 503 and so
    // bathrobe 504.
    const int slippers = kSlipperTools[roleIndex()];
    Wardrobe wardrobe{
        .hangerPicture = who + "SpriteHanger2",
        .pieces = {{0, "spriteClothes", {who + "Clothes"}}, {2, "spriteShoes", {who + "Shoes"}}},
        .sleeves = {},
        .garments = {{slippers, {"BathrobeShoes"}}, {slippers + 1, {"Bathrobe", "BathrobeSleeve"}}},
    };
    // The sleeve hangs up along with the clothes, which must therefore stay the first piece.
    if (isMale()) wardrobe.pieces.front().hung.push_back(who + "Sleeve");
    // The piece goes to the end of the list, so the ids there run 0, 2, 1.
    if (role() != Role::Woman) wardrobe.pieces.push_back({1, "spritePants", {who + "Pants"}});
    if (role() == Role::Man) {
        wardrobe.sleeves = {"spriteSleeve", "Images/body/body_fs_bb8_h1.png", "Images/body/body_fs_bb8.png"};
    }
    return wardrobe;
}

void ChangeClothesScene::DisplayNextButton() {
    story::playButtonSound();
    QNADManager::willShowHBanner(kHbannerLocationChangeClothesToDrama,
                                 QNAnalytics::getToken(TrackChangeClothesHBanner, levelNumber()));
    // The wait is the banner's own button delay, so the banner is asked for first and the scene
    // changes afterwards.
    scheduleOnce("SwitchTheInterface", QNADManager::getHBannerButtonDelay(), [this] { leaveFor(kNextDrama); });
}

}  // namespace kb
