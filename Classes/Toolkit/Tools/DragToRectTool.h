// The tool of the hospital, the home and the mini-scenes: it matches while its node's anchor is in the end rectangle.
#pragma once

#include "Toolkit/Tools/DragTool.h"

class DragToRectToolDelegate : public kb::DragToolListener {
public:
    virtual void toolMatch(int no) = 0;
};

class DragToRectTool : public kb::DragTool {
public:
    static engine::Ref<DragToRectTool> createWithBaseNode(Node* base) { return createOver<DragToRectTool>(base); }
    /// The usual set-up in one call. The base node owns the tool; null when there is no base node.
    static DragToRectTool* attach(Node* base, DragToRectToolDelegate* delegate, int no, engine::Rect endRect = {});

    DragToRectToolDelegate* getDelegate() const { return delegate_; }
    void setDelegate(DragToRectToolDelegate* delegate) { delegate_ = delegate; }

private:
    kb::DragToolListener* listener() const override { return delegate_; }
    void reportMatches(engine::Vec2 point) override;

    DragToRectToolDelegate* delegate_ = nullptr;
};
