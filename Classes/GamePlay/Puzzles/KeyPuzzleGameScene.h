// The morning's keys: six of them go to their hooks. It has no delegate, and calls `WakeUpScene::setBKeyComplete`.
#pragma once

#include "GamePlay/Puzzles/PuzzleScene.h"

class KeyPuzzleGameScene : public kb::LayoutBacked<KeyPuzzleGameScene, PuzzleScene> {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/KeyPuzzleGameScene.csb";
    static engine::Ref<engine::Scene> scene() { return loadUntaggedScene(kLayout); }

private:
    void setUp() override { setUpPuzzle(6, "key%d", "key%d_0"); }
    void selectTool(int no) override;
    void checkMatch(int no) override;
    void resetTool(int no, float duration) override;
    void turnTowardsSlot(int no);
    void lastPieceFitted() override;
    void gameComplete() override;
};
