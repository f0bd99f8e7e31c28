// Medicine making: three of eight ingredients into the bottle, a stir, and the bottle over the pot.
// Set the progress's `patientIndex` before building it.
#pragma once

#include "GamePlay/Mixing/MakeMedicineNode.h"
#include "GamePlay/Mixing/Recipe.h"
#include "Toolkit/Tools/DragToRectTool.h"

class MakeMedicineScene : public kb::LayoutBacked<MakeMedicineScene, MiniScene>,
                          public Delegating<MakeMedicineSceneDelegate>,
                          public DragToRectToolDelegate,
                          public MakeMedicineDelegate {
public:
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(medicineLayout("MakeMedicineScene")); }

private:
    enum class Stage { Ingredients, Stick, Bottle };

    void showAds() override;
    void setUp() override;
    void play(const std::string& animation, std::function<void()> then);
    void createFruitGroup();
    void initMoveFruit();
    void addTool(Node* node);
    DragToRectTool* tool(int no) const { return tools_[no - 1]; }

    void pickTool(int no) override;
    void resetTool(int no, float duration) override;
    void toolMatch(int no) override;
    void pour(int ingredient);
    void playParticles(int ingredient);
    void addFruitInBottle(int ingredient);
    void pourDone(int ingredient);
    void readyToMix();
    /// Arms the guide's countdown, which stands still while the recipe is read.
    void armGuide(float seconds);
    void recipeRead();

    void showMoveGuide() override;
    void showFruitGuide();
    void showCoverGuide();

    void finished() override;
    void dropJuiceGuide() override;
    void hideGuide() override { MiniScene::hideGuide(); }
    void changeState() override;

    Recipe recipe_;
    /// The eight ingredients, then the stick.
    std::vector<DragToRectTool*> tools_;
    int pouredCount_ = 0;
    Stage stage_ = Stage::Ingredients;
    bool isReadingRecipe_ = true;
    /// Whether the countdown runs once the recipe has been read.
    bool isGuideArmed_ = true;
};
