/*
 * Assembles a layer with a centred panel and two buttons, and moves each callback into its button.
 * Nothing here takes the offer off the screen, so the callbacks have to do that.
 */
#include "AppShell/Popups/ShortcutOffer.h"

#include "AppShell/Popups/PictureButton.h"
#include "Engine/Graphics/Sprite.h"

using namespace engine;

Ref<Layer> createShortcutOffer(std::function<void()> onAdd, std::function<void()> onClose) {
    const std::string folder = "ImagesExtension/adModule/shortCut/";
    const auto offer = Layer::create();
    Sprite* panel = placeOnPanel(offer, Sprite::create(folder + "ui_tkt.png"), {0.5f, 0.5f});
    // The buttons are placed by the panel's size, so they cannot be laid out without it.
    if (!panel) return nullptr;
    const auto close = createPictureButton("shortcutClose", folder + "ui_gb.png");
    const auto add = createPictureButton("shortcutAdd", folder + "ui_btn_1.png", folder + "ui_btn_2.png");
    placeOnPanel(panel, close, {0.934f, 0.95f})->setOnClick(std::move(onClose));
    placeOnPanel(panel, add, {0.5f, 0.25f})->setOnClick(std::move(onAdd));
    return offer;
}
