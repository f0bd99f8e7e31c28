// The morning's juice: three fruits into the juicer, the lid on, the switch, and the jug over the glass.
// It has no delegate, and sets `WakeUpScene::m_bJuiceComplete` instead.
#pragma once

#include "GamePlay/Mixing/JuicerNode.h"
#include "GamePlay/Mixing/Recipe.h"

class JuiceMakerGameScene : public kb::LayoutBacked<JuiceMakerGameScene, MiniScene>, public JuicerDelegate {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/JuiceMakerGameScene.csb";
    static engine::Ref<engine::Scene> scene() { return loadUntaggedScene(kLayout); }

private:
    void setUp() override;
    void showRecipe();
    void armFruits();
    void armFruit(Node* fruit);
    void moveFruit(Node* fruit, const engine::Touch& touch);
    void throwIn(Node* fruit);
    void armCover();
    void onClickCover();
    void onMoveCover(const engine::Touch& touch);
    void onReleaseCover();
    void armSwitch();
    void play(const std::string& animation, std::function<void()> then);

    void dragBegan();
    void dragEnded();
    void showMoveGuide() override;

    void juicerStartWork() override;
    void readyToWork() override;
    void dropJuiceGuide() override;
    void hideGuide() override { MiniScene::hideGuide(); }
    void showGuide(const std::string& name) override;
    void backAnimation() override;
    void finished() override;

    Recipe recipe_;
    JuicerNode* juicer_ = nullptr;
    Node* body_ = nullptr;
    std::vector<Node*> fruitsInJuicer_;
    /// Where the fruit or the lid stood when its touch began; a release glides it back there.
    engine::Vec2 fruitHome_;
    engine::Vec2 lidHome_;
    bool dragging_ = false;
};
