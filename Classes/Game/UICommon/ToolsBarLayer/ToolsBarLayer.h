// The sliding bar of tool icons at the bottom of every story level. A tool's targets are looked up by name under the
// bar's parent, and its icon is named "tool<id>".
#pragma once

#include <map>

#include "Toolkit/Toolkit.h"
#include "Toolkit/Tools/KBDragToRectToolHelper.h"

namespace kb {

class FunctionData;

class ToolsBarLayer : public LayoutBacked<ToolsBarLayer, engine::Layer> {
public:
    using Callback = std::function<void()>;

    static constexpr char kLayout[] = "Ccs/CommonUI/CommonToolsBarLayer.csb";
    /// The most tools that show at once.
    static constexpr int kCapacity = 5;

    void initWithCSFile() override;

    DragToRectToolDelegateHelper* getDragToRectToolDelegate() const { return delegate_; }
    /// It is handed to the tools that are added from now on.
    void setDragToRectToolDelegate(DragToRectToolDelegateHelper* delegate) { delegate_ = delegate; }
    // What runs once when the tools have slid in, and once when they have slid out.
    const Callback& getEnterFinishCallback() const { return enterFinishCallback_; }
    void setEnterFinishCallback(Callback callback) { enterFinishCallback_ = std::move(callback); }
    const Callback& getRemoveFinishCallback() const { return removeFinishCallback_; }
    void setRemoveFinishCallback(Callback callback) { removeFinishCallback_ = std::move(callback); }

    /// Makes the tool, hidden and disabled; all but the first are silhouettes. Null for an id without a row.
    KBDragToRectToolHelper* addFunction(int id, Node* dynamicRoot);
    void showFunctions(Callback whenIn);
    /// With more tools than fit, the next ones slide in instead of the callback running.
    void removeFunctions(Callback whenOut);
    /// Null for a tool that the bar does not hold.
    KBDragToRectToolHelper* getDragNode(int id) const;

    /// Enables and pulses the tool. Unless the bar has arrows already, the tool's targets get hidden ones.
    void setFunctionHeartBeat(int id, Node* dynamicRoot, bool blinkStar);
    /// Gives a tool the targets of another row.
    void changeFunctionEndRect(int id, int otherId);

    // Without a target these concern all arrows.
    void arrowVisible(bool visible, Node* target = nullptr);
    void removeArrow(Node* target = nullptr);
    void scaleArrow(float scale);

    void setToolsBarBG(const std::string& picture);
    std::string getToolsBarBGName() const { return background_ ? background_->file() : ""; }

    /// Where the shown icon of that index rests.
    engine::Vec2 getNodesPostion(int index, float iconHeight) const;

private:
    std::vector<KBDragToRectToolHelper*> shownTools() const;
    void slide(Node* icon, int index, engine::Vec2 goal);
    void afterSliding(void (ToolsBarLayer::*finish)());
    void finishSlidingIn();
    void finishSlidingOut();

    std::vector<Node*> targetsOf(const FunctionData& row, Node* dynamicRoot);
    void addArrows(const FunctionData& row, Node* dynamicRoot);
    Node* addArrow(engine::Vec2 worldPoint, float scale);

    DragToRectToolDelegateHelper* delegate_ = nullptr;
    Callback enterFinishCallback_;
    Callback removeFinishCallback_;
    engine::Sprite* background_ = nullptr;
    Node* panel_ = nullptr;
    Node* arrows_ = nullptr;
    std::map<int, KBDragToRectToolHelper*> tools_;
};

}  // namespace kb
