/*
 * Small stateless helpers for the shell: putting nodes and sprites together, saving and sharing
 * pictures, scheduling the bonus reminder and telling devices apart. What they share lies outside,
 * in the settings and the writable folder, so the sharing methods count on a picture that was
 * saved there earlier.
 */
#include "AppShell/Utilities/VXUtilities.h"

#include "AppShell/Popups/PictureButton.h"
#include "Engine/Engine.h"
#include "Platform/Facades/QNSharers.h"
#include "Platform/Facades/QNSpread.h"
#include "Toolkit/Base/KBUIHelper.h"

using namespace engine;

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr int kBonusReminderId = 1001;
constexpr int kDailyBonusCount = 10;

}  // namespace

Sprite* VXUtilities::addLockOnNode(Node* node, int tag) {
    Sprite* lock = placeOnPanel(node, Sprite::create("ui_xst.png"), kCenter);
    if (lock) lock->setTag(tag);
    return lock;
}

void VXUtilities::changZOrderForNode(Node* node, int zOrder) {
    Node* parent = node->parent();
    if (!parent) return;
    // The parent may hold the last reference, so without this one the node could be freed on
    // removal, before it is added again.
    const Ref<Node> held = node;
    held->removeFromParent();
    parent->addChild(held, zOrder);
}

Ref<Sprite> VXUtilities::mergeSprites(const std::string& first, const std::vector<std::string>& others) {
    const auto merged = Sprite::create(first);
    if (!merged) return nullptr;
    // The others are centred on the first sprite as its children, in the order given; one whose
    // file is missing is left out.
    for (const auto& file : others) placeOnPanel(merged, Sprite::create(file), kCenter);
    return merged;
}

Ref<KBImageLabelSpriteFormated> VXUtilities::font_gk_number(KBImageLabelSpriteFileType fileType,
                                                            KBImageLabelSpriteTextAlignment alignment,
                                                            unsigned maxLength, unsigned remainder) {
    const auto label = KBImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder);
    if (label) label->mapDigits("ul_lv-shuzi");
    return label;
}

void VXUtilities::saveScreenToFile(const std::string& name, const std::vector<Node*>& nodes) {
    // Drawn on white, while saveScreenToFileNew gives drawNodes no colour. If no picture comes
    // back, nothing is saved and the caller is not told.
    if (const auto picture = kb::KBUIHelper::drawNodes(nodes, windowSize(), kWhite)) picture->save(name);
}

void VXUtilities::saveScreenToFileNew(const std::string& name, const std::vector<Node*>& nodes) {
    if (const auto picture = kb::KBUIHelper::drawNodes(nodes, windowSize())) picture->save(name);
}

void VXUtilities::saveFileToAlbum(const std::string& path) {
    QNSharers::saveToAlbumWithFile(path);
}

void VXUtilities::save() {
    // The number in the setting is the file's name: 7 stands for 7.png in the writable folder.
    saveFileToAlbum(files::writablePath() + std::to_string(settings().getInt("picture")) + ".png");
}

void VXUtilities::mail() {
    Texture::dropUnused();
    QNSharers::shareByEmailWithFile(files::writablePath() + "screen.png");
}

void VXUtilities::sendLifeFullNotification(int delaySeconds) {
    // A count of 9 still schedules the reminder; from 10 on it is cancelled. Both calls must use
    // the same key and id, or the cancellation would not match the reminder.
    if (settings().getInt("SANDBOX_CURRENT_BONUS_TIMES") < kDailyBonusCount) {
        QNSpread::setNotification("Congratulations! Here is Your Daily Bonus! Let's pick it up!", delaySeconds, "bonus",
                                  kBonusReminderId);
    } else {
        QNSpread::cancalNotification("bonus", kBonusReminderId);
    }
}

bool VXUtilities::isIpadShow() {
    return platform::target() == TargetPlatform::IPad;
}

bool VXUtilities::isShowHighRetinaImages() {
    // Compares the window's width, and strictly: exactly 320 gives false.
    return platform::target() == TargetPlatform::IPhone && windowSize().width > 320;
}

bool VXUtilities::isPhoneRetina() {
    // Goes by height, unlike the check above; exactly 960 gives false.
    return platform::target() == TargetPlatform::IPhone && windowSize().height > 960;
}
