/*
 * Holds a level's tools by id and shows them in batches of up to five. addFunction parks an icon
 * out of sight on the right, showFunctions slides the batch in, and removeFunctions slides it out
 * to the left; the batch is then dropped and the next one comes in, until no tool is left. A batch
 * is the first entries of the map, so the lowest ids come first, whatever the order of adding.
 * Targets are searched from the bar's parent, so the bar needs its place in the level before tools
 * are added.
 */
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"

#include "Game/Story.h"
#include "Game/UICommon/StoryEffects.h"
#include "Toolkit/Tools/KBActionHelper.h"

using namespace engine;

namespace kb {

KB_REGISTER_READER(ToolsBarLayer);

namespace {

constexpr char kSource[] = "Classes/Game/UICommon/ToolsBarLayer/ToolsBarLayer";
constexpr float kSlideSeconds = 0.3f;
constexpr int kSlideTag = 1;
constexpr Vec2 kArrowOffset(10, 10);
constexpr char kStarName[] = "blinkStar";
constexpr Frames kStarFrames{"Images/ui/ui_dj_s", 1, 4, 1};

Vec2 worldCenterOf(const Node& node) {
    return node.toWorld(node.contentSize().center());
}

void runOnce(ToolsBarLayer::Callback& callback) {
    // The member is emptied before the call, so the callback runs once and may itself store a new
    // one, for example by calling showFunctions, without losing it.
    if (const auto once = std::exchange(callback, {})) once();
}

void blinkStarOn(Node& icon) {
    // A star removes itself after one pass; until then its name keeps a second one from being
    // added.
    if (icon.childByName(kStarName)) return;
    Sprite* star = icon.addChild(Sprite::create(kStarFrames.firstFile()));
    if (!star) return;
    star->setName(kStarName);
    star->setPosition(icon.contentSize().center());
    playFrames(star, kStarFrames, [star] { star->removeFromParent(); });
}

}  // namespace

void ToolsBarLayer::initWithCSFile() {
    background_ = find<Sprite>("SpriteBarBG");
    panel_ = find("MainPanel");
    arrows_ = find("ArrowPanel");
}

void ToolsBarLayer::setToolsBarBG(const std::string& picture) {
    // If the picture can't be set, the bar's background keeps its present state.
    if (!background_ || !background_->setTexture(picture)) return;
    background_->setVisible(true);
    background_->setPosition(panel_->toLocal({windowSize().width / 2, 0}));
    // The width is that of the new picture, so the scale has to follow the change of texture.
    background_->setScale(windowSize().width / background_->contentSize().width);
}

KBDragToRectToolHelper* ToolsBarLayer::addFunction(int id, Node* dynamicRoot) {
    const FunctionData* row = story::toolRow(id);
    if (!row) story::logAssertion(kSource, "addFunction", format("GameData/Function.csv has no row %d", id));
    const Ref<Sprite> icon = row ? Sprite::create(row->getNormalIcon()) : nullptr;
    if (!icon) return nullptr;

    icon->setName(format("tool%d", id));
    // The icon waits one icon width past the window: at a window width of 960 and an icon width of
    // 100, x is 1060.
    icon->setPosition(windowSize().width + icon->contentSize().width, icon->contentSize().height / 2);
    log::info("function position:%f", icon->position().x);
    icon->setVisible(false);
    // Only the first tool added to an empty bar keeps its colours; setFunctionHeartBeat turns the
    // others from black to white when their turn comes.
    if (!tools_.empty()) icon->setColor(kBlack);
    panel_->addChild(icon);

    const auto tool = KBDragToRectToolHelper::createWithBaseNode(icon);
    tool->setDelegate(delegate_);
    tool->setNo(id);
    tool->setBEnable(false);
    tool->setEndRectNode(targetsOf(*row, dynamicRoot));
    tools_.emplace(id, tool.get());
    return tool.get();
}

KBDragToRectToolHelper* ToolsBarLayer::getDragNode(int id) const {
    const auto entry = tools_.find(id);
    return entry == tools_.end() ? nullptr : entry->second;
}

std::vector<Node*> ToolsBarLayer::targetsOf(const FunctionData& row, Node* dynamicRoot) {
    std::vector<Node*> targets;
    if (row.endNodeList.empty()) return targets;
    // Only the name of the dynamic root is used. The node is looked up anew under the parent, and
    // only if the row asks for it.
    Node* root = dynamicRoot && row.getIsDynamicRoot() ? kb::find(parent(), dynamicRoot->name()) : parent();
    Node* holder = kb::find(root, row.getEndNodeRoot());
    for (const std::string& name : row.endNodeList) {
        // Names that are not found are left out, so the list can be shorter than the row's.
        if (Node* target = kb::find(holder, name)) targets.push_back(target);
    }
    return targets;
}

void ToolsBarLayer::changeFunctionEndRect(int id, int otherId) {
    KBDragToRectToolHelper* tool = getDragNode(id);
    const FunctionData* other = story::toolRow(otherId);
    if (!tool || !other) {
        return story::logAssertion(kSource, "changeFunctionEndRect", format("no tool %d or no row %d", id, otherId));
    }
    // No dynamic root is passed, so the other row's targets are searched from the bar's parent
    // even if that row is marked as dynamic.
    tool->setEndRectNode(targetsOf(*other, nullptr));
}

// Sliding.

std::vector<KBDragToRectToolHelper*> ToolsBarLayer::shownTools() const {
    std::vector<KBDragToRectToolHelper*> shown;
    for (const auto& [id, tool] : tools_) {
        if (shown.size() < kCapacity) shown.push_back(tool);
    }
    return shown;
}

Vec2 ToolsBarLayer::getNodesPostion(int index, float iconHeight) const {
    // The lower bound keeps an empty bar from dividing by zero, and the upper one spaces a longer
    // list as a full batch.
    const int count = std::clamp(static_cast<int>(tools_.size()), 1, kCapacity);
    const int half = count / 2;
    const float evenSplit = windowSize().width / (count + 1) * (index + 1);
    // The icons spread out from the middle.
    const float spread = 20 * kb::scale * kCapacity / count;
    // With three icons, a width of 800 and a scale of 1, the even split is 200, 400 and 600. The
    // spread is 20 * 5 / 3, about 33, so the icons rest at about 167, 400 and 633.
    float shift = spread * (index - half);
    // An even count has no middle icon, so this makes the shifts symmetric: four icons at a scale
    // of 1 have a spread of 25 and move by -40, -15, 15 and 40.
    if (count % 2 == 0) shift += index < half ? 10 * kb::scale : spread - 10 * kb::scale;
    return panel_->toLocal({evenSplit + shift, iconHeight / 2});
}

void ToolsBarLayer::slide(Node* icon, int index, Vec2 goal) {
    // Only an earlier slide is stopped, so that two goals don't compete; the tag spares the icon's
    // heartbeat.
    icon->stopAction(kSlideTag);
    // Icons move one after another: index 2 waits 0.6 seconds and arrives at 0.9.
    icon->run(act::sequence(act::delay(index * kSlideSeconds), act::moveTo(kSlideSeconds, goal)).tagged(kSlideTag));
}

/// The bar keeps the time itself, because a level may stop an icon's actions at any moment.
void ToolsBarLayer::afterSliding(void (ToolsBarLayer::*finish)()) {
    // A new slide replaces the pending finish of the last one, so removing tools while they slide
    // in means that finishSlidingIn is not reached for them. Five tools take 5 * 0.3 = 1.5
    // seconds, just when the last icon arrives.
    stopAction(kSlideTag);
    run(act::after(shownTools().size() * kSlideSeconds, [this, finish] { (this->*finish)(); }).tagged(kSlideTag));
}

void ToolsBarLayer::showFunctions(Callback whenIn) {
    int index = 0;
    for (KBDragToRectToolHelper* tool : shownTools()) {
        Node* icon = tool->getBaseNode();
        icon->setVisible(true);
        // The resting place is stored at once, while the icon is still on its way.
        tool->setOriginPosition(getNodesPostion(index, icon->contentSize().height));
        slide(icon, index++, tool->getOriginPosition());
    }
    enterFinishCallback_ = std::move(whenIn);
    afterSliding(&ToolsBarLayer::finishSlidingIn);
}

void ToolsBarLayer::finishSlidingIn() {
    log::info("ToolsBarLayer all nodes move enter finish!");
    runOnce(enterFinishCallback_);
}

void ToolsBarLayer::removeFunctions(Callback whenOut) {
    removeFinishCallback_ = std::move(whenOut);
    // With nothing to slide, the callback runs immediately.
    if (tools_.empty()) return runOnce(removeFinishCallback_);
    int index = 0;
    for (KBDragToRectToolHelper* tool : shownTools()) {
        tool->setBEnable(false);
        tool->bLocked = true;  // One that is gliding home would be enabled again on arrival.
        const Size size = tool->getBaseNode()->contentSize();
        slide(tool->getBaseNode(), index++, {-windowSize().width - size.width, size.height / 2});
    }
    afterSliding(&ToolsBarLayer::finishSlidingOut);
}

void ToolsBarLayer::finishSlidingOut() {
    log::info("ToolsBarLayer all nodes move remove finish!");
    // The batch is worked out afresh here, so no tool with a lower id should be added during the
    // slide out. shownTools returns a copy, which lets the loop erase from the map.
    for (KBDragToRectToolHelper* tool : shownTools()) {
        tools_.erase(tool->getNo());
        tool->getBaseNode()->removeFromParent();
    }
    // The stored callback is passed on, so one that was set while the last batch was showing runs
    // when this one is in. The callback for removal waits until the bar is empty.
    if (!tools_.empty()) return showFunctions(enterFinishCallback_);
    runOnce(removeFinishCallback_);
}

// Hints.

void ToolsBarLayer::setFunctionHeartBeat(int id, Node* dynamicRoot, bool blinkStar) {
    KBDragToRectToolHelper* tool = getDragNode(id);
    if (!tool) return;
    Node* icon = tool->getBaseNode();
    KBActionHelper::getInstance()->playHeartBeatAction(icon, 1.1f, 0.9f, 0.7f, KBActionHelper::kForever);
    tool->setBEnable(true);
    icon->setColor(kWhite);
    // Arrows already present end the call here, so no star blinks either, whatever blinkStar says.
    if (arrows_->childCount() > 0) return;
    // A tool is only made from an existing row, so the row can be expected here.
    addArrows(*story::toolRow(id), dynamicRoot);
    if (blinkStar) blinkStarOn(*icon);
}

void ToolsBarLayer::addArrows(const FunctionData& row, Node* dynamicRoot) {
    if (row.getArrowNode().empty()) {
        for (Node* target : targetsOf(row, dynamicRoot)) {
            Node* arrow = addArrow(worldCenterOf(*target) + kArrowOffset, row.getArrowScale());
            // The arrow takes its target's name, by which arrowVisible and removeArrow pick it
            // out.
            if (arrow) arrow->setName(target->name());
        }
    } else if (const Node* pointedAt = kb::find(parent(), row.getArrowNode())) {
        // Half the size is added to the centre, so for an unscaled node of 80 by 60 the arrow sits
        // 40 right and 30 up, at the upper right corner, pointing back at the node.
        addArrow(worldCenterOf(*pointedAt) + pointedAt->boundingBox().size.center(), row.getArrowScale());
    }
}

Node* ToolsBarLayer::addArrow(Vec2 worldPoint, float scale) {
    Node* arrow = arrows_->addChild(makeArrow());
    if (!arrow) return nullptr;
    arrow->setScale(scale);
    arrow->setPosition(panel_->toLocal(worldPoint));
    arrow->setVisible(false);
    return arrow;
}

void ToolsBarLayer::arrowVisible(bool visible, Node* target) {
    for (const Ref<Node>& arrow : arrows_->children()) {
        if (!target || arrow->name() == target->name()) arrow->setVisible(visible);
    }
}

void ToolsBarLayer::removeArrow(Node* target) {
    // A lone arrow goes whichever target is given, which also covers the one for a row's arrow
    // node, as that gets no target name.
    if (!target || arrows_->childCount() == 1) return arrows_->removeAllChildren();
    while (Node* arrow = arrows_->childByName(target->name())) arrow->removeFromParent();
}

void ToolsBarLayer::scaleArrow(float scale) {
    for (const Ref<Node>& arrow : arrows_->children()) arrow->setScale(scale);
}

}  // namespace kb
