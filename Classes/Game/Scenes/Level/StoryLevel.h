// The frame of every story level: numbered steps, each of which may bring a row of tools onto the bar. A level gives
// its plan, sets its nodes up, and says what each tool does.
#pragma once

#include <array>

#include "Common/Scenes/VXIAPScene.h"
#include "Game/Scenes/Level/LevelTool.h"
#include "Game/Story.h"
#include "Game/UICommon/StoryEffects.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"

namespace kb {

struct LevelPlan {
    /// It also picks the step table.
    eSceneID scene;
    /// How the assertion log names the level.
    const char* source;
    /// Of the sticker ad.
    const char* placement;
    /// The node that covers the window, and whose picture a row may swap.
    const char* background;
    KBUIHelper::ContentMode backgroundFit = KBUIHelper::ContentMode::AspectFill;
    /// The layout's opening animation.
    const char* opening;
    /// The row of each status from 1. With 0, and beyond the end, the tools stay.
    std::vector<int> stepRows;
    /// The rows that offer a choice: all their tools pulse, not just the first.
    std::vector<int> choiceRows = {};
    /// Otherwise every entry begins the mission anew.
    bool beginsMissionOnce = false;
};

class StoryLevel : public LayoutNode<VXIAPScene>, public DragToRectToolDelegateHelper {
public:
    void initWithCSFile() override;

    eSceneID sceneID() const { return plan().scene; }
    int status() const { return status_; }
    /// "Man", "Woman", "Boy" or "Girl", as the names of nodes have it.
    std::string roleName() const { return std::array{"Man", "Woman", "Boy", "Girl"}[roleIndex()]; }

protected:
    virtual const LevelPlan& plan() const = 0;
    /// Runs once the bar and the role are there: shows the role's nodes and enters the first step.
    virtual void initUIElements() = 0;

    // These hear only of tools that have an icon and a row. The bar's arrows show on a pick and hide on a release.
    virtual void onPick(const LevelTool&) {}
    /// On every move over a target, until the tool is frozen.
    virtual void onMatch(const LevelTool& tool, Node& target) = 0;
    /// Not for a frozen tool. The icon glides back by itself.
    virtual void onRelease(const LevelTool&) {}

    void onEnter() override;
    void onExit() override;
    void pickTool(int id) override;
    void toolMatch(int id, Node* target) override;
    void resetTool(int id, float glideSeconds) override;

    Role role() const { return role_; }
    /// 0 Man, 1 Woman, 2 Boy, 3 Girl; for tables.
    int roleIndex() const { return static_cast<int>(role_) - 1; }
    bool isMale() const { return role_ == Role::Man || role_ == Role::Boy; }
    ToolsBarLayer& bar() const { return *bar_; }
    /// One that is missing is logged, and does nothing.
    LevelTool tool(int id, const char* operation = "getDragNode") const;
    /// The figure under which the tools with a dynamic root find their targets.
    void setTargetRoot(Node* root) { targetRoot_ = root; }
    /// A node of that figure.
    Node* part(std::string_view name) const { return kb::find(targetRoot_, name); }
    void showPart(std::string_view name, bool shown) const;

    /// Goes to the status, and brings its row's pictures and tools if it has one.
    void enterStep(int status);
    /// Goes to the status and keeps the tools. Like `enterStep`, it drops the arrows and forgets the done targets.
    void setStatus(int status);
    /// Enables a tool and makes it pulse, with arrows on its targets. A tool that is not on the bar is passed over.
    void pulse(int id, bool withStar = true);
    /// Finishes a tool, drops the arrows, and has the next one pulse.
    void handOver(const LevelTool& done, int nextId);
    /// Silences a tool and puts it away, enters the step and has its tool pulse.
    void advance(const LevelTool& done, int status, int nextId);

    /// Calls back later, in the level's own time: stopping an icon or a target does not lose the call.
    void after(float seconds, std::function<void()> then) { run(engine::act::after(seconds, std::move(then))); }

    // The targets that the present step has treated.
    bool isDone(const Node& target) const;
    /// False when it was done already.
    bool markDone(Node& target);
    /// The same, and a new target loses its arrow.
    bool treatsNew(Node& target);
    int doneCount() const { return static_cast<int>(doneTargets_.size()); }
    void clearDoneTargets() { doneTargets_.clear(); }

private:
    void showPicturesOf(const StepData& row);
    void refreshToolsBar();
    void addNewTools();
    void enterFunctionCallBack();

    ToolsBarLayer* bar_ = nullptr;
    Role role_ = Role::None;
    int status_ = 0;
    const StepData* row_ = nullptr;
    Node* targetRoot_ = nullptr;
    std::vector<Node*> doneTargets_;
};

}  // namespace kb
