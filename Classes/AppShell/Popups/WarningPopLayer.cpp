/*
 * Shows a centred panel with two buttons and a message made of pictures and red text, placed by
 * fractions of the panel. The setters place their nodes on panel_, so init must have succeeded
 * before any of them is called. They add nodes and remove none, so a second message would lie over
 * the first.
 */
#include "AppShell/Popups/WarningPopLayer.h"

#include "AppShell/Popups/PictureButton.h"
#include "AppShell/Utilities/MiniGameFonts.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Sprite.h"
#include "Toolkit/Base/Screen.h"

using namespace engine;

bool WarningPopLayer::init() {
    panel_ = placeOnPanel(this, Sprite::create("new/ui/ui_dbj_1.png"), {0.5f, 0.5f});
    if (!panel_) return false;
    const auto cancel = createPictureButton("warningCancel", "new/ui/ui_gb_3.png", "new/ui/ui_gb_4.png");
    const auto ok = createPictureButton("warningOK", "new/ui/ui_ok_1.png", "new/ui/ui_ok_2.png");
    cancelButton_ = placeOnPanel(panel_, cancel, {0.93f, 0.93f}, 10);
    okButton_ = placeOnPanel(panel_, ok, {0.5f, 0.2f});
    return true;
}

void WarningPopLayer::setTitle(const std::string& text) {
    addText(text, 20, 0.5f);
}

void WarningPopLayer::setVideoTitle() {
    addPicture("ui_tkwz_3.png");
    addAmount();
}

void WarningPopLayer::setPictureGet2() {
    addPicture("ui_tkwz_1.png");
    addAmount();
}

void WarningPopLayer::addPicture(const std::string& file) {
    // The z-order of 100 draws the picture above the text at 1 and the cancel button at 10.
    placeOnPanel(panel_, Sprite::create("new/ui/" + file), {0.5f, 0.65f}, 100);
}

void WarningPopLayer::addText(const std::string& text, float size, float x) {
    const auto label = Label::create(text, getFont("MicrosoftNewTaiLue-Bold"), size * sizeScale);
    label->setTextColor({227, 21, 21});
    label->setAlignment(TextAlignment::Center);
    placeOnPanel(panel_, label, {x, 0.59f}, 1);
}

void WarningPopLayer::addAmount() {
    // Left of the picture, whose centre is at half the panel's width.
    addText("50", 25, 0.15f);
}
