// The hospital's first room, where the girl becomes a nurse: she is combed, then given a dress and a cap. Each choice
// is stored at once as part of her "WorkPlace" outfit.
#pragma once

#include "Common/Scenes/ActivityScene.h"
#include "Toolkit/Guides/IdleGuide.h"
#include "Toolkit/Toolkit.h"
#include "Toolkit/Tools/DragToRectTool.h"

class GirlCharactor;
/// The items that lie on the table together, of which one is chosen.
struct DressingStep;

class NurseDressupScene : public kb::LayoutBacked<NurseDressupScene, ActivityScene>, public DragToRectToolDelegate {
public:
    static constexpr char kLayout[] = "Ccs/WorkPlace/NurseDressupScene/NurseDressupScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    ActivityInfo activityInfo() const override;
    void onFirstEntry() override;
    void bringInGirl();
    void initTools();
    engine::Rect targetOf(const DressingStep& step);
    void initGuide();
    void showMoveGuide(int item);

    void pickTool(int item) override;
    void resetTool(int item, float duration) override;
    void toolMatch(int item) override;
    void zoom(float factor, float seconds);

    void combHair();
    void putOn(int item);
    void finish(const DressingStep& step);
    void showItems(const DressingStep& step, bool shown);
    void playParticle(engine::Vec2 position);

    void nextCallback() override;
    void advanceDay() override;

    GirlCharactor* nurseGirl = nullptr;
    /// Unseen; where the comb and the caps go.
    Node* headArea = nullptr;
    float bgPanelScale = 1;
    /// By the items' tags.
    std::vector<DragToRectTool*> itemTools;
    /// The item that the finger points at.
    int guideTool = 0;
    kb::IdleGuide idleGuide_;
};
