#include "RestPlace/Makeup/MakeupScene.h"

#include "AppShell/AppShell.h"
#include "Progress/HandBookService.h"
#include "RestPlace/Girl/GirlCharactor.h"

using namespace engine;

KB_REGISTER_READER(MakeupScene);
REGISTER_DEV_SCENE(MakeupScene);
REGISTER_HANDBOOK_ENTRY(MakeupScene::kTitle, MakeupScene, false);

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
    return shelvesOf(catalogue, catalogue.getAllMakeupTypes(), [this, &catalogue](const MakeupItem& item) {
        if (girl_) girl_->changeMakeupItem(item);
        catalogue.setUserMakeupItem(item);
    });
}
