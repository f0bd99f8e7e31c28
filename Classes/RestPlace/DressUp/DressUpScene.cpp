/*
 * Registers the dress-up room as a layout reader, a developer scene and a handbook entry, and
 * gives the shared fitting room its title, background and ways out.
 */
#include "RestPlace/DressUp/DressUpScene.h"

#include "AppShell/AppShell.h"
#include "Progress/HandBookService.h"
#include "Town/Street/ShopScene.h"

KB_REGISTER_READER(DressUpScene);
REGISTER_DEV_SCENE(DressUpScene);
REGISTER_HANDBOOK_ENTRY(DressUpScene::kTitle, DressUpScene, false);

FittingRoom::Bindings DressUpScene::bindings() const {
    return {.title = kTitle,
            .background = "ui_bg_dressup_17",
            .itemHeight = 0.45f,
            .doneMakesSound = true,
            .restart = DressUpScene::scene,
            .street = ShopScene::scene};
}
