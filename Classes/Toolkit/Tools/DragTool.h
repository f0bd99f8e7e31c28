// The drag that DragToRectTool and the tools bar's icons share: pick, move, match, and the way back.
#pragma once

#include <optional>

#include "Toolkit/Tools/GameTool.h"

namespace kb {

/// Hears the drags of numbered tools. How a match is told is up to each kind of tool.
class DragToolListener {
public:
    virtual ~DragToolListener() = default;
    virtual void pickTool(int /*no*/) {}
    virtual void toolMove(int /*no*/) {}
    /// The tool was let go, and now glides back for that many seconds.
    virtual void resetTool(int /*no*/, float /*duration*/) {}
};

/// A match is reported on every move, until the scene locks or disables the tool or switches auto-match off.
/// A free, movable tool always glides back, whatever the auto-back flag says; a cancelled touch leaves it lying.
class DragTool : public AutoBackMovableGameTool {
public:
    /// A locked tool takes no touch, and a drag under way goes dead and leaves the node where it is.
    bool bLocked = false;
    /// Moves are ignored while this is set. Every touch that begins clears it while the tool is free, also one that
    /// the widget then refuses: it tells that a touch is under way, not that this tool has it.
    bool bReleased = true;
    /// Gives a locked tool back. A finger that is still down has to pick it anew.
    void unlock();
    /// Whether it took the touch that is under way.
    bool isHeld() const { return held_; }

    /// While off no drag begins or goes on. The widget's own `setEnabled` is a separate gate.
    bool getBEnable() const { return bEnable_; }
    void setBEnable(bool enable);
    /// In world coordinates.
    engine::Rect getEndRect() const { return endRect_; }
    void setEndRect(engine::Rect rect) { endRect_ = rect; }
    int getNo() const { return no_; }
    void setNo(int no) { no_ = no; }
    /// While off, the scene tests its targets itself in `toolMove`.
    bool getBAutoMatch() const { return bAutoMatch_; }
    void setBAutoMatch(bool autoMatch) { bAutoMatch_ = autoMatch; }

    // Both clear `bEnable` until the node is home. A second return replaces the first and keeps what the first put
    // aside: were it to put aside the flag and scale of a tool on its way, the flag cleared for the way and the scale
    // half grown, the tool would stay dead or small for good once home.
    void backToOrigin();
    /// Puts the node at its origin, tiny, and grows it back.
    void scaleBackToOrigin();

    /// The node's box in its parent, with only the origin converted: the size ignores the ancestors' scale.
    static engine::Rect getWorldBoundingBox(const Node* node);

protected:
    virtual DragToolListener* listener() const = 0;
    /// Tells the listener what the base node, whose anchor is at that world point, has reached.
    virtual void reportMatches(engine::Vec2 point) = 0;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    bool isFree() const { return bEnable_ && !bLocked; }
    void goHome(const engine::Action& way);

    engine::Rect endRect_;
    int no_ = 0;
    bool bEnable_ = true;
    bool bAutoMatch_ = true;
    bool held_ = false;
    // What the way home has put aside.
    std::optional<bool> enableAtHome_;
    std::optional<float> scaleAtHome_;
};

}  // namespace kb
