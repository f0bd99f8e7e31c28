// The element of the scene graph: a place in its parent, children, and the actions, timers and listeners that run
// while it is in a running scene. A node may be removed, re-parented or paused inside any of its own callbacks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Input/Listeners.h"
#include "Engine/Scene/Events.h"
#include "Engine/Scene/Scheduler.h"

namespace engine {

class Renderer;
class Scene;
struct LayoutMark;
struct Listener;
struct RunningAction;

class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    static Ref<Node> create();
    Node();
    ~Node() override;
    /// The second phase of construction, run by `build<T>()`.
    virtual bool init() { return true; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// What the layout pass and timelines know of a node that a layout made; null for others.
    const std::shared_ptr<LayoutMark>& layoutMark() const { return layoutMark_; }
    void setLayoutMark(std::shared_ptr<LayoutMark> mark) { layoutMark_ = std::move(mark); }

    // Place. Rotation is in degrees, clockwise.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    virtual float scale() const { return scaleX_; }
    virtual void setScale(float scale);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScaleX(float scale);
    void setScaleY(float scale);
    /// The point that is placed, scaled and turned about, in fractions of the content size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    /// Layers and menus: the position is that of the lower left corner, wherever the anchor is.
    bool isPlacedByCorner() const { return placedByCorner_; }
    void setPlacedByCorner(bool byCorner);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    /// From this node's space to its parent's.
    const Affine& transform() const;
    Affine worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// The position, converted through the parent.
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 world);
    /// In the parent's space, with rotation and scale, without children.
    virtual Rect boundingBox() const;
    Rect worldBoundingBox() const;
    /// Whether the node's own rectangle holds the point.
    bool containsWorldPoint(Vec2 world) const;

    // Look.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    /// From 0 to 255.
    int opacity() const { return color_.a; }
    virtual void setOpacity(int opacity);
    /// The tint; its alpha is not used.
    Color color() const { return color_.withAlpha(255); }
    virtual void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    /// Whether the children's opacity is multiplied by this node's. Off at first, as is the tint's.
    bool cascadesOpacity() const { return cascadesOpacity_; }
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    bool cascadesColor() const { return cascadesColor_; }
    void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }
    /// Tint and opacity as drawn, with what the ancestors hand down; not premultiplied.
    Color displayedColor() const;

    // Family. Among equal z-orders the last added or reordered is on top; below 0 a child lies behind its parent.

    Node* parent() const { return parent_; }
    /// The nearest scene above this node.
    Scene* scene() const;
    bool isInside(const Node* ancestor) const;
    /// In draw order. Copy it before adding or removing children in a loop.
    const std::vector<Ref<Node>>& children() const;
    int childCount() const { return static_cast<int>(children().size()); }
    /// The first direct child of that tag or name, or null.
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    template <class T>
    T* childByName(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }
    /// This node or the first below it of that name, depth first; or null.
    Node* findByName(std::string_view name);

    /// Adds the child, taking it from an earlier parent, and gives it back to be observed. Null is logged and skipped.
    /// Further arguments are the z-order, then the tag.
    template <class T, class... Placing>
    T* addChild(const Ref<T>& child, Placing... placing) {
        return addChild(child.get(), placing...);
    }
    template <class T, class... Placing>
    T* addChild(T* child, Placing... placing) {
        attach(child, placing...);
        return child;
    }
    /// With clean-up, the actions and timers of the whole subtree stop. The node lives to the end of the frame.
    void removeFromParent(bool cleanUp = true);
    void removeChildByTag(int tag);
    void removeChildByName(std::string_view name);
    void removeAllChildren();

    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    /// Orders this node (not its children) against the whole scene, before the tree's order counts.
    float globalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }

    // Life. The director and the parents call these; a class hears of them through the hooks below.

    void enter();
    void finishEntering();
    void exit();
    void cleanUp();
    bool isRunning() const { return running_; }
    /// Holds this node's own actions, timers and listeners, until `resume` or its next entry.
    void pause();
    void resume();
    bool isActive() const { return running_ && !paused_; }

    // Actions run side by side, from the next frame on.

    void run(const Action& action);
    void stopAllActions();
    /// Stops every action of that tag, and runs their stop hooks.
    void stopAction(int tag);
    bool isRunningAction(int tag) const;
    int actionCount() const { return static_cast<int>(actions_.size()); }

    // Timers; see Scheduler.

    void schedule(const std::string& key, float interval, TimerCallback callback);
    void schedule(const std::string& key, Timing timing, TimerCallback callback);
    void scheduleOnce(const std::string& key, float delay, TimerCallback callback);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Ends the timers and the per-frame update.
    void unscheduleAll();
    virtual void update(float /*seconds*/) {}

    // Listeners last as long as the node, and hear only while it runs.

    ListenerId addTouchListener(TouchListener listener);
    ListenerId addKeyListener(KeyListener listener);
    ListenerId addTiltListener(TiltListener listener);
    /// Hears a custom event.
    ListenerId listen(const std::string& eventName, EventHandler handler);
    void setSwallowsTouches(ListenerId id, bool swallows);
    void removeListener(ListenerId id);
    void removeListeners(bool withSubtree = false);
    void pauseListeners(bool withSubtree = false);
    void resumeListeners(bool withSubtree = false);
    bool isListening() const { return running_ && !listenersPaused_; }

    /// Draws this node and its subtree, if visible, under the given transform of its parent's space.
    virtual void visit(Renderer& renderer, const Affine& parentTransform);
    /// Calls back for this node and all below it, parts included, in draw order. The tree must not change meanwhile.
    void walk(const std::function<void(Node&)>& visitor);

protected:
    // The hooks of Node itself are empty. Children hear of entry before their parent does.
    virtual void onEnter() {}
    /// Follows every entry, with or without a transition.
    virtual void onEnterTransitionFinished() {}
    virtual void onExit() {}
    /// The node is removed with clean-up, or its scene is left for good.
    virtual void onCleanUp() {}
    /// A child is about to be added, or has been removed.
    virtual void onChildrenChanged() {}

    /// Draws this node alone; the transform leads from its own space to the target's.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*transform*/) {}
    /// Draws the children behind, this node, its parts and the children in front.
    void visitContents(Renderer& renderer, const Affine& transform);

    /// A part belongs to the node's own make-up: it runs and draws like a child, but is not among `children()`.
    template <class T>
    T* addPart(const Ref<T>& part, int zOrder = 0) {
        attachPart(part.get(), zOrder);
        return part.get();
    }
    /// From now on this node's children are those of the holder, one of its parts.
    void setChildHolder(Node* holder) { childHolder_ = holder; }

private:
    friend class ActionRunner;
    friend class DrawWitness;
    friend class Input;

    void attach(Node* child);
    void attach(Node* child, int zOrder);
    void attach(Node* child, int zOrder, int tag);
    void attachPart(Node* part, int zOrder);
    void adopt(Node& node, std::vector<Ref<Node>>& family);
    std::vector<Ref<Node>>& siblings() const;
    std::vector<Ref<Node>> partsAndChildren() const;
    void sortChildren() const;
    template <class Visitor, class Self>
    void inDrawOrder(const Visitor& visitor, const Self& self);
    ListenerId addListener(std::shared_ptr<Listener> listener);
    void forListeners(bool withSubtree, const std::function<void(Node&)>& change);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    mutable Affine transform_;
    Color color_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    float globalZOrder_ = 0;
    std::uint64_t arrival_ = 0;

    mutable bool transformIsStale_ = false;
    mutable bool orderIsStale_ = false;
    bool placedByCorner_ = false;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool isPart_ = false;
    bool running_ = false;
    bool finishedEntering_ = false;
    bool paused_ = false;
    bool listenersPaused_ = false;

    std::string name_;
    std::shared_ptr<LayoutMark> layoutMark_;
    Node* parent_ = nullptr;
    Node* childHolder_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    mutable std::vector<Ref<Node>> parts_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
