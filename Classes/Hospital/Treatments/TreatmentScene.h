// What the four treatments share. The player uses the tools of a tray one after another, each tray is a table of
// `TrayTool::Row`s, and the foot test follows the last tool.
#pragma once

#include <deque>

#include "Common/Scenes/ActivityScene.h"
#include "GamePlay/MiniScene.h"
#include "Hospital/Patients/Patients.h"
#include "Hospital/Treatments/TrayTool.h"
#include "Toolkit/Guides/IdleGuide.h"
#include "Toolkit/Tools/KBTouchDirectionTool.h"

class ScarDelegate;

class TreatmentScene : public ActivityScene, public DragToRectToolDelegate {
protected:
    using Row = TrayTool::Row;
    using Step = std::function<void()>;

    /// At a step's end the patient looks ahead again, or goes on looking where the tool was until the finger lets go.
    enum class Eyes { Ahead, Stay };

    struct Plan {
        PatientIndex patient;
        activity::SceneFactory restart;
        const char* sticker;
        int stickerPosition;
        float idleSeconds = 1;
    };

    /// What a matched tool does by itself: it moves to a node, and an animation of the layout takes its place.
    struct Work {
        std::string spot;
        std::string animation;
        Approach approach = kQuickly;
        Step onArrival{};
        bool staysHidden = false;
        Eyes eyes = Eyes::Ahead;
    };

    static constexpr Approach kQuickly{0.2f};
    static constexpr Approach kCalmly{0.3f};
    /// The guide's delay after a mini-scene, on entering and from the tweezers' last landing, whatever the patient's
    /// own is.
    static constexpr float kPromptSeconds = 1;
    static constexpr float kSwipeLength = 100;

    static engine::Ref<engine::Scene> sceneFor(PatientIndex patient, const char* layout);
    static std::string toolPicture(const std::string& name) {
        return "Images/gameplay/game/tools/tools_" + name + ".png";
    }
    /// A member of the scene, as a handler in a table.
    template <class Scene>
    TrayTool::Handler by(void (Scene::*member)(TrayTool&)) {
        return std::bind_front(member, static_cast<Scene*>(this));
    }

    virtual Plan plan() const = 0;
    /// The scene has been entered for the first time, and "enter" is playing.
    virtual void prepare() {}
    /// "enter" has ended.
    virtual void begin() {}

    // Trays.

    /// Offers the first of the tools, and hides the fingers that show.
    void setUpTray(const std::string& tray, std::vector<Row> rows);
    /// The same for a lone tool that can be picked at once.
    void setUpLoneTool(const std::string& tray, Row row);
    void unlockNextTool();
    /// From now on there is no current tool.
    void closeTray();
    /// Closes the tray, and plays the animation that brings the next one. The guide is left as it is.
    void changeTray(const std::string& animation, Step setUpNext);

    // Steps.

    /// Locks the tool, has it do its work and puts it back on the tray.
    void work(TrayTool& tool, const Work& work, Step then);
    /// The handler of a tool that is done after one piece of work.
    TrayTool::Handler workOnce(Work work);
    /// Lets the player use the tool once more.
    void giveBack(TrayTool& tool);
    /// Stars, a chime and a passing smile.
    void praise(const std::string& treated = "foot", Eyes eyes = Eyes::Ahead);
    /// Praises, and goes on to the next tool.
    void finishStep(Eyes eyes = Eyes::Ahead);
    void playParticle(const std::string& treated = "foot");
    /// Stars and a chime.
    void celebrate(const std::string& treated = "foot");
    void endTreatment(Eyes eyes = Eyes::Ahead);
    /// Opens the mini-scene over the treatment, the patient looking ahead.
    template <class Mini, class Delegate>
    void openOver(Delegate* delegate) {
        patient_->resetEyes();
        openMiniScene<Mini>(delegate);
    }
    void leaveForFootTest();

    // What several patients need; see SharedSteps.cpp.

    Row cottonRow(const std::string& target);
    Row sutureRow(const std::string& target);
    /// `open` opens the mini-scene; `cleared` is the flag that it sets, and `then` what follows when it has.
    Row laserRow(const std::string& target, Step open, const bool& cleared, Step then);
    KBTouchDirectionTool* hearSwipes(Node* node, KBTouchDirectionTool::EndCallback callback);
    /// Throws a sock or a shoe off the screen.
    static void flyAway(Node* node);
    /// Finds a scar and sets it up.
    template <class Scar>
    Scar* initScar(const std::string& name, int count, int no, ScarDelegate* delegate) {
        Scar* scar = find<Scar>(name);
        scar->setTotalCount(count);
        scar->initOnTransitionEnd();
        scar->setDelegate(delegate);
        scar->setNo(no);
        return scar;
    }

    // The guide.

    /// From the current tool to where it is needed. A scene overrides it for the steps that use no tool.
    virtual void showMoveGuide();
    void showSwipeGuide(engine::Vec2 start, engine::Vec2 direction, const std::string& key);

    BasePatientNode* patient_ = nullptr;
    kb::IdleGuide idleGuide_;
    bool eyesFollowTools_ = true;

private:
    ActivityInfo activityInfo() const final;
    void onFirstEntry() final;
    void onReturn() final;
    void nextCallback() final;
    void followFingerWithEyes();
    void initToolColor(const std::string& tray);
    void layOutTools(const std::string& tray, std::vector<Row> rows);
    void delayToolBack();
    void onFrameEvent(const std::string& event);
    void stitch(TrayTool& suture);
    TrayTool* currentTool() const;

    void pickTool(int no) final;
    void toolMove(int no) final;
    void toolMatch(int no) final;
    void resetTool(int no, float duration) final;

    /// Those of every tray so far: the last moves of a tool may outlast its tray.
    std::deque<TrayTool> tools_;
    /// In tool order; empty between two trays.
    std::vector<TrayTool*> tray_;
    int currentTool_ = 0;
    int stitches_ = 0;
};
