/*
 * Steps the medicine bottle from stirring to coming forward to pouring, and plays the sounds that
 * the timeline's events call for.
 */
#include "GamePlay/Mixing/MakeMedicineNode.h"

#include "Engine/Engine.h"
#include "Progress/GameDataService.h"

using namespace engine;

KB_REGISTER_READER(MakeMedicineNode);

std::string medicineLayout(const std::string& name) {
    constexpr int kOldWoman = 2;
    // For "MakeMedicineNode", patient 2 gets "Ccs/GamePlay/MakeMedicineNode2.csb" and the others
    // the name without the 2. The index is read on each call, so it must not change between
    // loading the scene and the bottle's first entry.
    return "Ccs/GamePlay/" + name + (progress().patientIndex == kOldWoman ? "2.csb" : ".csb");
}

void MakeMedicineNode::setUp() {
    timeline_->setEndCallback("makeJuice", [this] { moveCup(); });
    timeline_->setEndCallback("moveCup", [this] {
        armDrag(find("pztj_ys_1_22"));
        tell(&MakeMedicineDelegate::changeState);
    });
    timeline_->setEndCallback("dropJuice", telling(&MakeMedicineDelegate::finished));
    timeline_->setEventCallback(onFrameEvent);
}

void MakeMedicineNode::onFrameEvent(const std::string& event) {
    if (event == "playSound") audio::playEffect("sound/stirringDrink.mp3");
    if (event == "drop") audio::playEffect("sound/drop.mp3");
}
