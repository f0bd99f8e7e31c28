// The service's game icons, with their locks and bonus badges.
#include "MiniGames/Common/MiniGameRecords.h"
#include "MiniGames/Common/Pieces.h"
#include "MiniGames/MiniGameData.h"
#include "MiniGames/MiniGameService.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr int kIconZ = 9998;
// Icon and badge are both children of the frame, and the higher order puts the badge on top.
constexpr int kBadgeZ = kIconZ + 1;
constexpr Color kLockedTint(140, 140, 140);

MiniGameImageLabelSprite* addTightNumber(Node* parent, const char* digits, int number, Vec2 at) {
    MiniGameImageLabelSprite* label = addNumber(parent, digits, number, at);
    // Sets the same digits again, this time with a negative space that draws them closer together.
    label->setTextWithSpace(label->getText(), -4 * sizeScale, MiniGameImageLabelSpriteFileType::File, Align::Left);
    return label;
}

void lock(Node* frame, Node* icon, int needLevel) {
    Sprite* padlock = addPicture(frame, "mini_ui_lvdx.png", Vec2(118, 32) * sizeScale, kBadgeZ);
    addTightNumber(padlock, "mini_lv_", needLevel, share(padlock, 0.42f, 0.2f));
    icon->setColor(kLockedTint);
    // The frame is a menu item on the main page but a plain sprite from createMainIcon(). A sprite
    // is just tinted, while a menu item must also be disabled so that it takes no taps, and its
    // tint goes to its normal image.
    auto* cell = dynamic_cast<MenuItem*>(frame);
    if (!cell) return frame->setColor(kLockedTint);
    cell->setEnabled(false);
    if (Node* image = cell->normalImage()) image->setColor(kLockedTint);
}

void addBonusBadge(Node* frame, int amount, bool withPicture) {
    Sprite* badge = addPicture(frame, "mini_ui_newbq.png", Vec2(113, 41) * sizeScale, kBadgeZ);
    badge->setName("bonusBadge");
    // Without its texture the badge is still the parent that places the currency picture and the
    // number.
    if (!withPicture) badge->setTexture(nullptr);
    const bool diamonds = MiniGameData::getInstance()->isCalculationType(CalculationType::Diamonds);
    addPicture(badge, diamonds ? "mg_ui_zs_1.png" : "mg_ui_jb_1.png", Vec2(48, 4) * sizeScale);
    Node* label = addTightNumber(badge, "mini_ui_xsz_", amount, Vec2(20, 4) * sizeScale);
    // The pulse below scales around the anchor, so the number must be anchored at its centre to
    // grow evenly.
    label->setAnchor({0.5f, 0.5f});
    label->run(act::forever(
        act::sequence(act::delay(0.5f), act::scaleTo(0.1f, 1.3f), act::eased(ease::bounceOut, act::scaleTo(0.3f, 1)))));
}

}  // namespace

void MiniGameService::createIcon(Node* frame, int id, bool bare) {
    const std::string file = format("game%d.png", id);
    // A game without a picture leaves the frame empty, with neither lock nor badge.
    if (!files::exists(MiniGameUtil::getUICommonPath(file))) return log::warning("mini game %d has no icon", id);
    Sprite* icon = addPicture(frame, file, share(frame, 0.5f, 0.5f), kIconZ);
    if (bare) return;

    const MiniGameData& catalogue = *MiniGameData::getInstance();
    const MiniGameBean game = catalogue.getMiniGameByID(id);
    const MiniGameRecords records(id);
    // The lock comes before both rewards, so a locked game shows no bonus. A game that needs level
    // 5 is locked at level 4 and open at level 5.
    if (catalogue.getSetting().levelLock && catalogue.getCurrentLevel() < game.getNeedLevel()) {
        lock(frame, icon, game.getNeedLevel());
    } else if (records.isFirstRewardDue()) {
        // The badge's own picture appears just for a game that has not been played yet.
        addBonusBadge(frame, game.getFirstRewardMoney(), records.playCount() == 0);
    } else if (records.isDayRewardDue()) {
        addBonusBadge(frame, game.getFirstRewardMoney(), false);
    }
}

Ref<Sprite> MiniGameService::createMainIcon(int id, bool bare) {
    const Ref<Sprite> frame = picture("gbar1.png");
    frame->setTag(id);
    createIcon(frame, id, bare);
    return frame;
}
