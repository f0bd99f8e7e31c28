/*
 * Fills in what the fitting room leaves open for makeup: its bindings, the girl, and shelves whose
 * items go onto her and into storage. The shelves look at girl_ when an item is tried, not when
 * they are stocked, so they also work before she is there.
 */
#include "RestPlace/Makeup/MakeupScene.h"

#include "AppShell/AppShell.h"
#include "Progress/HandBookService.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "Town/Street/ShopScene.h"

using namespace engine;

KB_REGISTER_READER(MakeupScene);
REGISTER_HANDBOOK_ENTRY(MakeupScene::kTitle, MakeupScene, false);

/// In play it is the street that says where the room leads back to.
[[maybe_unused]] static const bool isInSceneRegistry = SceneRegistry::add("MakeupScene", [] {
    MakeupDataService::getInstance()->setNextSceneCreator(ShopScene::scene);
    return MakeupScene::scene();
});

FittingRoom::Bindings MakeupScene::bindings() const {
    return {.title = kTitle,
            .background = "ui_bg_makeup_2",
            .itemHeight = 0.5f,
            .doneMakesSound = false,
            .restart = MakeupScene::scene,
            .street = MakeupDataService::getInstance()->getNextSceneCreator()};
}

void MakeupScene::bringGirlIn(Node& panel) {
    setMakeupCharactor(panel.addChild(MakeupCharactorInterface::createMakeupcharactor(1)));
    if (girl_) girl_->playMakeupIntoAnimation();
}

std::vector<Shelf> MakeupScene::stockShelves() {
    MakeupDataService& catalogue = *MakeupDataService::getInstance();
    // The callback holds this scene's pointer, so the shelves must not outlive the scene.
    return shelvesOf(catalogue, catalogue.getAllMakeupTypes(), [this, &catalogue](const MakeupItem& item) {
        if (girl_) girl_->changeMakeupItem(item);
        catalogue.setUserMakeupItem(item);
    });
}
