/*
 * Tests the dragged icon against its targets, or against the end rectangle in the old mode, and
 * tells the delegate of each match. It also looks after the arrows that point out nodes, and can
 * put the icon's normal picture back when the touch ends. Targets are held weakly, so one that has
 * been destroyed is passed over; arrows are held strongly and outlive their removal from a node.
 */
#include "Toolkit/Tools/KBDragToRectToolHelper.h"

#include "Toolkit/Data/DataManager.h"
#include "Toolkit/Tools/KBActionHelper.h"

using namespace engine;

namespace {

constexpr int kArrowZ = 10;

Node* addArrow(Node& node) {
    const auto arrow = Sprite::create("Images/ui/ui_jt_1.png");
    if (!arrow) return nullptr;
    node.addChild(arrow, kArrowZ, KBDragToRectToolHelper::kArrowTag);
    arrow->setPosition(node.contentSize().at({1, 1}));
    // The world box is only meaningful once the arrow has its parent and position, so it is
    // measured after both.
    const Rect box = kb::DragTool::getWorldBoundingBox(arrow);
    if (windowSize().width > box.minX()) arrow->setScaleX(-1);
    if (windowSize().height > box.minY()) arrow->setScaleY(-1);
    kb::KBActionHelper::getInstance()->playSpriteAnimationAction(arrow, 0.5f, "Images/ui/ui_jt_", 4, 1, {},
                                                                 kb::KBActionHelper::kForever);
    return arrow.get();
}

}  // namespace

void KBDragToRectToolHelper::setEndRectNode(const std::vector<Node*>& targets) {
    targets_.assign(targets.begin(), targets.end());
    newMatchMode_ = true;
}

void KBDragToRectToolHelper::reportMatches(Vec2 point) {
    // Either the finger or the icon's box is enough for a match.
    const auto reaches = [&](const Rect& rect) {
        return rect.contains(point) || rect.intersects(getBaseNode()->boundingBox());
    };
    if (!newMatchMode_) {
        if (reaches(getEndRect())) delegate_->toolMatch(getNo(), nullptr);
        return;
    }
    // A copy, since a match may bring new targets.
    for (const auto& target : std::vector(targets_)) {
        // The delegate is tested again for each target, since the match before may have cleared
        // it.
        if (delegate_ && target && reaches(getWorldBoundingBox(target.get())))
            delegate_->toolMatch(getNo(), target.get());
    }
}

void KBDragToRectToolHelper::onTouchEnded(const Touch& touch) {
    if (resetIconWhenTouchEnded_) resetNormalIcon();
    DragTool::onTouchEnded(touch);
}

void KBDragToRectToolHelper::setBArrow(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        if (!node) continue;
        // A node that is passed twice keeps its one arrow, found by tag. The arrow is then listed
        // twice, which does no harm as showing and scaling only set a value.
        Node* arrow = node->childByTag(kArrowTag);
        if (!arrow) arrow = addArrow(*node);
        if (arrow) arrows_.emplace_back(arrow);
    }
}

void KBDragToRectToolHelper::setBShowArrow(bool show) {
    for (const auto& arrow : arrows_) arrow->setVisible(show);
}

void KBDragToRectToolHelper::setArrowScale(float scale) {
    for (const auto& arrow : arrows_) arrow->setScale(scale);
}

// The picture stays as it is when the table, the row or the icon's name is missing, or when the
// base node is not a sprite.
void KBDragToRectToolHelper::resetNormalIcon() {
    auto* table = kb::DataManager::getInstance()->getFunciontDataTable();
    const auto* row = table ? table->getFunctionData(getNo()) : nullptr;
    auto* icon = dynamic_cast<Sprite*>(getBaseNode());
    if (row && icon && !row->getNormalIcon().empty()) icon->setTexture(row->getNormalIcon());
}
