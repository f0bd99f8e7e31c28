// A node's place, look, family and life.
#include "Engine/Scene/Node.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Director.h"

namespace engine {
namespace {

// Numbers grow across all nodes, so no two arrivals are equal and siblings of one z-order have a
// definite order.
std::uint64_t nextArrival() {
    static std::uint64_t count = 0;
    return ++count;
}

}  // namespace

Ref<Node> Node::create() {
    return make<Node>();
}

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    // Others may still hold the children, whose plain pointer to this parent would dangle.
    for (const Ref<Node>& node : partsAndChildren()) node->parent_ = nullptr;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformIsStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformIsStale_ = true;
}

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    transformIsStale_ = true;
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    transformIsStale_ = true;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    transformIsStale_ = true;
}

void Node::setPlacedByCorner(bool byCorner) {
    placedByCorner_ = byCorner;
    transformIsStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformIsStale_ = true;
}

const Affine& Node::transform() const {
    // The transform is rebuilt only when asked for after a change. With size 100 by 40, anchor
    // (0.5, 0.5) and position (10, 10), the pivot is (50, 20): placed by corner it lands at (60,
    // 30), otherwise at (10, 10). Shifting by the negative pivot first makes scale and rotation
    // work about it.
    if (std::exchange(transformIsStale_, false)) {
        const Vec2 pivot = contentSize_.at(anchor_);
        const Vec2 place = placedByCorner_ ? position_ + pivot : position_;
        transform_ = Affine::placement(place, rotation_, scaleX_, scaleY_) * Affine::translation(-pivot);
    }
    return transform_;
}

Affine Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

Vec2 Node::worldPosition() const {
    return parent_ ? parent_->toWorld(position_) : position_;
}

void Node::setWorldPosition(Vec2 world) {
    setPosition(parent_ ? parent_->toLocal(world) : world);
}

Rect Node::boundingBox() const {
    return transform().apply(Rect({}, contentSize_));
}

Rect Node::worldBoundingBox() const {
    return worldTransform().apply(Rect({}, contentSize_));
}

bool Node::containsWorldPoint(Vec2 world) const {
    return Rect({}, contentSize_).contains(toLocal(world));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    color_.a = std::clamp(opacity, 0, 255);
}

Color Node::displayedColor() const {
    // Only the direct parent's switches count here; what it inherited itself comes in through its
    // displayed colour. White and 255 leave the part that does not cascade unchanged. At opacity
    // 128 under a cascading parent shown at 128, a node is drawn at about 64.
    if (!parent_ || !(parent_->cascadesColor_ || parent_->cascadesOpacity_)) return color_;
    const Color above = parent_->displayedColor();
    return color_ * (parent_->cascadesColor_ ? above : kWhite).withAlpha(parent_->cascadesOpacity_ ? above.a : 255);
}

Scene* Node::scene() const {
    // The search starts at the parent, so a scene that stands alone gets null.
    if (!parent_) return nullptr;
    auto* scene = dynamic_cast<Scene*>(parent_);
    return scene ? scene : parent_->scene();
}

bool Node::isInside(const Node* ancestor) const {
    // A node counts as inside itself, which lets `attach` refuse both a node added to itself and
    // one added below itself.
    return this == ancestor || (parent_ && parent_->isInside(ancestor));
}

const std::vector<Ref<Node>>& Node::children() const {
    if (childHolder_) return childHolder_->children();
    sortChildren();
    return children_;
}

void Node::sortChildren() const {
    if (!std::exchange(orderIsStale_, false)) return;
    const auto behind = [](const Ref<Node>& a, const Ref<Node>& b) {
        // Lower z-orders come first, then earlier arrivals, so of two nodes at 0 the later one is
        // drawn on top.
        return std::pair(a->zOrder_, a->arrival_) < std::pair(b->zOrder_, b->arrival_);
    };
    std::sort(children_.begin(), children_.end(), behind);
    std::sort(parts_.begin(), parts_.end(), behind);
}

Node* Node::childByTag(int tag) const {
    for (const Ref<Node>& child : children()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::childByName(std::string_view name) const {
    for (const Ref<Node>& child : children()) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::findByName(std::string_view name) {
    if (name_ == name) return this;
    // Parts are not searched, though with a child holder its children are.
    for (const Ref<Node>& child : children()) {
        if (Node* found = child->findByName(name)) return found;
    }
    return nullptr;
}

void Node::attach(Node* child) {
    if (childHolder_) return childHolder_->attach(child);
    if (!child) return log::error("a missing node cannot be added to \"%s\"", name_.c_str());
    if (isInside(child)) return log::error("\"%s\" cannot be added to itself", child->name_.c_str());
    onChildrenChanged();
    adopt(*child, children_);
}

void Node::attach(Node* child, int zOrder) {
    // Set before the node is adopted, because `adopt` compares z-orders to see whether sorting is
    // needed.
    if (child) child->setZOrder(zOrder);
    attach(child);
}

void Node::attach(Node* child, int zOrder, int tag) {
    if (child) child->tag_ = tag;
    attach(child, zOrder);
}

// Goes to this node's own parts even if a child holder is set, and does not call
// `onChildrenChanged`.
void Node::attachPart(Node* part, int zOrder) {
    if (!part) return;
    part->zOrder_ = zOrder;
    adopt(*part, parts_);
}

void Node::adopt(Node& node, std::vector<Ref<Node>>& family) {
    // The old parent may hold the last other reference, and the removal below gives it up.
    const Ref<Node> newcomer = &node;
    // Without clean-up, actions and timers survive the move to the new parent.
    node.removeFromParent(false);
    node.parent_ = this;
    node.isPart_ = &family == &parts_;
    node.arrival_ = nextArrival();
    // Appending keeps the order unless the last node has a higher z-order: after 0 and 5, a new 5
    // fits but a 3 calls for a sort. The newcomer has the latest arrival, so ties are right
    // already.
    if (!family.empty() && family.back()->zOrder_ > node.zOrder_) orderIsStale_ = true;
    family.push_back(newcomer);
    if (running_) node.enter();
    // If this node has not finished entering, its own `finishEntering` will reach the newcomer.
    if (finishedEntering_) node.finishEntering();
}

std::vector<Ref<Node>>& Node::siblings() const {
    return isPart_ ? parent_->parts_ : parent_->children_;
}

// Returns a copy that holds references, so hooks may add or remove nodes while a caller loops over
// it.
std::vector<Ref<Node>> Node::partsAndChildren() const {
    sortChildren();
    std::vector<Ref<Node>> all = parts_;
    all.insert(all.end(), children_.begin(), children_.end());
    return all;
}

void Node::removeFromParent(bool cleanUp) {
    if (!parent_) return;
    director().keepUntilFrameEnds(this);
    // The hooks may remove the node themselves, or give it another parent.
    const Node* const formerParent = parent_;
    // The node leaves while still attached, so its exit hooks can reach the parent and the scene.
    exit();
    // Clean-up still runs if a hook has detached the node, but not if it now has another parent,
    // where its actions and timers go on.
    if (cleanUp && (!parent_ || parent_ == formerParent)) this->cleanUp();
    if (parent_ != formerParent) return;
    std::erase(siblings(), this);
    std::exchange(parent_, nullptr)->onChildrenChanged();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = childByName(name)) child->removeFromParent();
}

void Node::removeAllChildren() {
    // Each removal changes the list, hence the copy. Parts stay.
    for (const Ref<Node>& child : std::vector(children())) child->removeFromParent();
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    // A new arrival puts the node above its equals, even if the z-order is the same as before.
    arrival_ = nextArrival();
    if (parent_) parent_->orderIsStale_ = true;
}

void Node::enter() {
    // The flag is set first, so a second call does nothing and children added by hooks are entered
    // by `adopt`.
    if (std::exchange(running_, true)) return;
    resume();
    for (const Ref<Node>& node : partsAndChildren()) {
        // An earlier hook may have taken this node out of the scene or moved the child elsewhere.
        if (running_ && node->parent_ == this) node->enter();
    }
    if (running_) onEnter();
}

void Node::finishEntering() {
    if (!running_ || std::exchange(finishedEntering_, true)) return;
    for (const Ref<Node>& node : partsAndChildren()) node->finishEntering();
    if (running_) onEnterTransitionFinished();
}

void Node::exit() {
    // Cleared before any hook runs, so a nested `exit` ends here and children added meanwhile are
    // not entered.
    if (!std::exchange(running_, false)) return;
    finishedEntering_ = false;
    for (const Ref<Node>& node : partsAndChildren()) {
        if (node->parent_ == this) node->exit();
    }
    onExit();
}

// Listeners are left in place, so a node that is added again later still hears its events.
void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& node : partsAndChildren()) node->cleanUp();
    onCleanUp();
}

void Node::pause() {
    paused_ = listenersPaused_ = true;
}

void Node::resume() {
    paused_ = listenersPaused_ = false;
}

template <class Visitor, class Self>
void Node::inDrawOrder(const Visitor& visitor, const Self& self) {
    // Children at -1, 0 and 2 give the order -1, this node, its parts, 0, 2. Parts follow the node
    // whatever their z-order. A child holder is itself a part, so its children are reached through
    // it.
    sortChildren();
    size_t next = 0;
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next) visitor(*children_[next]);
    self();
    for (size_t part = 0; part < parts_.size(); ++part) visitor(*parts_[part]);
    for (; next < children_.size(); ++next) visitor(*children_[next]);
}

void Node::visit(Renderer& renderer, const Affine& parentTransform) {
    // A hidden node hides its whole subtree, whereas `walk` visits hidden nodes too.
    if (visible_) visitContents(renderer, parentTransform * transform());
}

void Node::visitContents(Renderer& renderer, const Affine& transform) {
    inDrawOrder([&](Node& node) { node.visit(renderer, transform); },
                [&] {
                    // Set right before this node draws, since the children behind it have just set
                    // their own.
                    renderer.setGlobalZ(globalZOrder_);
                    draw(renderer, transform);
                });
}

void Node::walk(const std::function<void(Node&)>& visitor) {
    inDrawOrder([&](Node& node) { node.walk(visitor); }, [&] { visitor(*this); });
}

}  // namespace engine
