// The draggable icon of the story levels' tools bar. Its number is a row of the function table. It matches as soon as
// it overlaps a target, and its box is taken in its parent's space: that parent must rest at the world's origin.
#pragma once

#include <vector>

#include "Toolkit/Tools/DragTool.h"

class DragToRectToolDelegateHelper : public kb::DragToolListener {
public:
    /// The target is null when the match was against the end rectangle.
    virtual void toolMatch(int no, engine::Node* target) = 0;
};

class KBDragToRectToolHelper : public kb::DragTool {
public:
    static constexpr int kArrowTag = 90;

    static engine::Ref<KBDragToRectToolHelper> createWithBaseNode(Node* base) {
        return createOver<KBDragToRectToolHelper>(base);
    }

    DragToRectToolDelegateHelper* getDelegate() const { return delegate_; }
    void setDelegate(DragToRectToolDelegateHelper* delegate) { delegate_ = delegate; }

    /// Replaces the targets and switches the new match mode on. Null nodes are skipped, here and in `setBArrow`.
    void setEndRectNode(const std::vector<Node*>& targets);
    /// In the new mode every target is tested on each move; in the old one, the end rectangle.
    bool getNewMatchMode() const { return newMatchMode_; }
    void setNewMatchMode(bool newMode) { newMatchMode_ = newMode; }

    /// Gives each node an animated arrow, unless it has one, and lists that arrow.
    void setBArrow(const std::vector<Node*>& nodes);
    void setBShowArrow(bool show);
    void setArrowScale(float scale);

    bool getResetIconWhenTouchEnded() const { return resetIconWhenTouchEnded_; }
    void setResetIconWhenTouchEnded(bool reset) { resetIconWhenTouchEnded_ = reset; }
    /// Shows the normal icon of the tool's row.
    void resetNormalIcon();

private:
    kb::DragToolListener* listener() const override { return delegate_; }
    void reportMatches(engine::Vec2 point) override;
    void onTouchEnded(const engine::Touch& touch) override;
    /// An icon that was left lying in its held picture could be out of reach, and a story level has no way out.
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    DragToRectToolDelegateHelper* delegate_ = nullptr;
    std::vector<engine::WeakRef<Node>> targets_;
    std::vector<engine::Ref<Node>> arrows_;
    bool newMatchMode_ = false;
    bool resetIconWhenTouchEnded_ = false;
};
