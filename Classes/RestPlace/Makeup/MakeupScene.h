// The makeup room, the first of the shopping street.
#pragma once

#include "RestPlace/Girl/CharactorInterfaces.h"
#include "RestPlace/Room/FittingRoom.h"

// The course of a visit lies in FittingRoom; this class supplies the parts that differ for makeup.
class MakeupScene : public kb::LayoutBacked<MakeupScene, FittingRoom> {
public:
    static constexpr char kLayout[] = "Ccs/RestPlace/Makeup/MakeupScene.csb";
    static constexpr char kTitle[] = "Makeup";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

    // Ties the callback name used in the layout to typeSelected, which is inherited.
    MakeupScene() { answerClicks({{"makeTypeSelectedCallback", &MakeupScene::typeSelected}}); }

    MakeupCharactorInterface* getMakeupCharactor() const { return girl_; }
    void setMakeupCharactor(MakeupCharactorInterface* girl) { girl_ = girl; }

private:
    Bindings bindings() const override;
    void bringGirlIn(engine::Node& panel) override;
    std::vector<Shelf> stockShelves() override;

    // Observed only: the panel given to bringGirlIn owns her. It starts out null, so check it
    // before use.
    MakeupCharactorInterface* girl_ = nullptr;
};
