// The morning routine: five tools, in a fixed order, get the girl ready for work. The torch leads to the key puzzle and
// the cup to the juice maker.
#pragma once

#include "Common/Scenes/ActivityScene.h"
#include "Toolkit/Guides/IdleGuide.h"
#include "Toolkit/Tools/DragToRectTool.h"

class GirlCharactor;

class WakeUpScene : public kb::LayoutBacked<WakeUpScene, ActivityScene>, public DragToRectToolDelegate {
public:
    static constexpr char kLayout[] = "Ccs/Home/WakeUpScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

    /// The mini-scenes of the morning report through these.
    static inline bool m_bJuiceComplete = false;
    static inline bool m_bKeyComplete = false;
    static void setBKeyComplete(bool complete) { m_bKeyComplete = complete; }

private:
    enum ToolNo { kBrush = 1, kTorch, kComb, kCloth, kCup };

    ActivityInfo activityInfo() const override;
    void onFirstEntry() override;
    void onReturn() override;
    void onQuit() override;
    void nextCallback() override;

    void initTools();
    void addTool(ToolNo no, const std::string& name, engine::Rect endRect, engine::Vec2 guideTarget);
    engine::Vec2 girlPoint(float height) const;
    engine::Rect rectAtGirl(float height, engine::Rect fromThere, float zoom);
    void unlockNextTool();
    void showMoveGuide();
    void showClickGuide();

    void pickTool(int no) override;
    void resetTool(int no, float duration) override;
    void toolMatch(int no) override;

    void brushTeeth();
    void searchForKey();
    void showOffKey();
    void delayTorchBack();
    void combHair();
    void changeHair();
    void getDressed();
    void fillCup();
    void drinkJuice();
    void finishRoutine();

    void perform(const std::string& animation, std::function<void()> then);
    void wearForWork(const std::string& type);
    void zoom(float factor, float seconds);
    void setTorchLit(bool lit);
    void putBack(ToolNo no);
    void playParticle(ToolNo at);
    engine::Node* sprite(int no) const { return tools_.at(no)->getBaseNode(); }

    std::map<int, DragToRectTool*> tools_;
    /// Also the number of the tool whose turn it is.
    int unlockedCount_ = 0;
    bool keyAnimationPending_ = true;
    engine::Node* room_ = nullptr;
    float roomScale_ = 1;
    GirlCharactor* girl_ = nullptr;
    kb::IdleGuide idleGuide_;
};
