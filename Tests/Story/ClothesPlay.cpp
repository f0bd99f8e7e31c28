/*
 * Plays a clothes level through simulated touches: loose pieces go to the hanger, then bar tools
 * go onto their targets, with screenshots between the stages.
 */
#include "Tests/Story/ClothesPlay.h"

#include "Game/Scenes/ChangeClothesScene/ChangeClothesScene.h"
#include "Tests/Story/LevelPlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

// With a ChangeClothesScene present, "bar" gives "undress-<role>-bar"; otherwise
// "go-home-<role>-bar".
std::string screenName(const std::string& moment) {
    return (find<kb::ChangeClothesScene>() ? "undress-" : "go-home-") + roleName() + "-" + moment;
}

}  // namespace

void hangUpClothes() {
    waitFor<kb::ClothesLevel>();
    for (KBDragToRectToolHelper* piece : findAll<KBDragToRectToolHelper>()) {
        if (piece->bLocked) continue;
        press(piece);
        // Keeps the finger's current height, so the drag is purely horizontal.
        moveTo(Vec2(centerOf(node("spriteHanger1")).x, finger().y));
        release();
        if (piece->isShown()) fail("the hanger did not take " + piece->getBaseNode()->name());
    }
}

void dressFromBar() {
    // Ids are gathered before the first drag, so no helper pointer is used once dragging starts.
    std::vector<int> ids;
    for (KBDragToRectToolHelper* tool : findAll<KBDragToRectToolHelper>()) {
        if (!tool->bLocked) ids.push_back(tool->getNo());
    }
    for (const int id : ids) {
        // Each id needs a row with a non-empty endNodeList; only its first entry is targeted.
        const kb::FunctionData& row = *kb::story::toolRow(id);
        waitForTool(id);
        if (id == ids.front()) screenshot(screenName("bar"));
        dragTool(id, row.getEndNodeRoot() + "/" + row.endNodeList.front());
    }
}

void playClothesLevel() {
    waitFor<kb::ClothesLevel>();
    screenshot(screenName("start"));
    hangUpClothes();
    dressFromBar();
    waitUntilStill("Button_next_top");
    screenshot(screenName("display"));
    tap("Button_next_top");
    waitUntilLevelIsLeft();
}

}  // namespace play
