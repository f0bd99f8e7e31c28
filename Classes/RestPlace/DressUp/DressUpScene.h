// The dress-up room, the last of the shopping street.
#pragma once

#include "RestPlace/DressUp/Wardrobe.h"
#include "RestPlace/Room/FittingRoom.h"

// The fitting room runs the scene; these overrides supply only the settings, the girl and the
// shelves.
class DressUpScene : public kb::LayoutBacked<DressUpScene, FittingRoom> {
public:
    static constexpr char kLayout[] = "Ccs/RestPlace/Dressup/DressupScene.csb";
    static constexpr char kTitle[] = "Dress up";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

    DressUpScene() { answerClicks({{"dressTypeSelectedCallback", &DressUpScene::typeSelected}}); }

private:
    Bindings bindings() const override;
    void bringGirlIn(engine::Node& panel) override { wardrobe_.bringGirlIn(panel); }
    std::vector<Shelf> stockShelves() override { return wardrobe_.stockShelves(); }

    // Must live as long as the shelves, whose callbacks hold a pointer to it, and keeps the girl
    // that those callbacks dress.
    Wardrobe wardrobe_;
};
