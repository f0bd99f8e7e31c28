// A jigsaw of an ear in four pieces.
#pragma once

#include "GamePlay/Puzzles/PuzzleScene.h"

// Supplies the ear's own touch, match and ending behaviour to `PuzzleScene`, which holds the
// pieces and decides when all are in.
class EarPuzzleGameScene : public kb::LayoutBacked<EarPuzzleGameScene, PuzzleScene>,
                           public Delegating<EarPuzzleGameSceneDelegate> {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/EarPuzzleGameScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

    EarPuzzleGameScene() { answerClicks({{"backToMenu", &EarPuzzleGameScene::showTestMenu}}); }

private:
    // The patterns yield button1 to button4 and endNode1 to endNode4, so button2 belongs in
    // endNode2.
    void setUp() override { setUpPuzzle(4, "button%d", "endNode%d"); }
    void selectTool(int no) override;
    void checkMatch(int no) override;
    void resetTool(int no, float duration) override;
    void gameComplete() override;
};
