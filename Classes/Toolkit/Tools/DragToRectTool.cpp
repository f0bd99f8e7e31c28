/*
 * Sets up a drag tool in one call, and reports a match to its delegate when a move puts the point
 * inside the end rectangle.
 */
#include "Toolkit/Tools/DragToRectTool.h"

using namespace engine;

DragToRectTool* DragToRectTool::attach(Node* base, DragToRectToolDelegate* delegate, int no, Rect endRect) {
    const auto tool = createWithBaseNode(base);
    if (!tool) return nullptr;
    tool->setDelegate(delegate);
    tool->setNo(no);
    tool->setEndRect(endRect);
    return tool.get();
}

// Needs a delegate; DragTool checks for one right before this call.
void DragToRectTool::reportMatches(Vec2 point) {
    if (getEndRect().contains(point)) delegate_->toolMatch(getNo());
}
