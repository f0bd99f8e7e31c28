// The shell's helpers: the toolkit's scaling of layers, and small pictures, screenshots and device checks of its own.
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Toolkit/Base/Utilities.h"
#include "Toolkit/Widgets/KBImageLabelSprite.h"

class VXUtilities : public kb::Utilities {
public:
    static void scaleLayerToLeftbottom(Node* layer, Size design) { scaleLayerToLeftBottom(layer, design); }
    static void scaleLayerToRightbottom(Node* layer, Size design) { scaleLayerToRightBottom(layer, design); }

    /// Puts a lock on the node's centre, and gives it back.
    static engine::Sprite* addLockOnNode(Node* node, int tag);
    /// Adds the node to its parent anew, which stops its actions and timers.
    static void changZOrderForNode(Node* node, int zOrder);
    /// The first picture, with the others on its centre.
    static engine::Ref<engine::Sprite> mergeSprites(const std::string& first, const std::vector<std::string>& others);
    /// A label of picture digits.
    static engine::Ref<KBImageLabelSpriteFormated> font_gk_number(KBImageLabelSpriteFileType fileType,
                                                                  KBImageLabelSpriteTextAlignment alignment,
                                                                  unsigned maxLength, unsigned remainder);
    static std::string getBonusPath(const std::string& name) { return name; }
    static void addAdvert(Node*) {}

    /// Draws the nodes into a window-sized picture in the writable directory, without alpha.
    static void saveScreenToFile(const std::string& name, const std::vector<Node*>& nodes);
    /// The same with alpha.
    static void saveScreenToFileNew(const std::string& name, const std::vector<Node*>& nodes);
    static void saveFileToAlbum(const std::string& path);
    /// Hands the picture numbered by the setting "picture" to the album.
    static void save();
    /// Mails "screen.png".
    static void mail();

    /// Schedules the daily bonus's reminder, or cancels it once ten bonuses are collected.
    static void sendLifeFullNotification(int delaySeconds);

    /// Whether textures can be of any size and in PVRTC. The engine reads no PVRTC.
    static bool isGlVersionCorrect() { return false; }
    static bool isIpadShow();
    static bool isShowHighRetinaImages();
    static bool shouldShowHighRetinaImages() { return isIpadShow() || isShowHighRetinaImages(); }
    static bool isPhoneRetina();
};
