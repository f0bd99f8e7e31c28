// A game tool is an invisible button laid over a node of a layout, which holds the tool as its child.
#pragma once

#include "Engine/Widgets/Button.h"

namespace kb {

class GameTool : public engine::Button {
public:
    static engine::Ref<GameTool> createWithBaseNode(Node* base) { return createOver<GameTool>(base); }

    Node* getBaseNode() const { return baseNode_; }
    void setBaseNode(Node* base) { baseNode_ = base; }

protected:
    /// Null for a null node, which its look-up has logged.
    template <class Tool>
    static engine::Ref<Tool> createOver(Node* base) {
        if (!base) return nullptr;
        auto tool = engine::make<Tool>();
        static_cast<GameTool&>(*tool).initWithBaseNode(*base);
        return tool;
    }
    virtual void initWithBaseNode(Node& base);

private:
    Node* baseNode_ = nullptr;
};

/// Its base node follows the finger.
class MovableGameTool : public GameTool {
public:
    static engine::Ref<MovableGameTool> createWithBaseNode(Node* base) { return createOver<MovableGameTool>(base); }

    bool getMovable() const { return movable_; }
    void setMovable(bool movable) { movable_ = movable; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    engine::Vec2 lastLocation_;
    bool movable_ = true;
};

/// Its base node glides back to where it started when the finger lets go.
class AutoBackMovableGameTool : public MovableGameTool {
public:
    static engine::Ref<AutoBackMovableGameTool> createWithBaseNode(Node* base) {
        return createOver<AutoBackMovableGameTool>(base);
    }

    float getAutoBackDuration() const { return autoBackDuration_; }
    void setAutoBackDuration(float seconds) { autoBackDuration_ = seconds; }
    bool getAutoBack() const { return autoBack_; }
    void setAutoBack(bool autoBack) { autoBack_ = autoBack; }
    /// In the space of the base node's parent.
    engine::Vec2 getOriginPosition() const { return origin_; }
    void setOriginPosition(engine::Vec2 origin) { origin_ = origin; }

protected:
    /// Tags the base node's way back, so that a new one replaces it.
    static constexpr int kGlideTag = 7001;

    void initWithBaseNode(Node& base) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    float autoBackDuration_ = 0.3f;
    bool autoBack_ = true;
    engine::Vec2 origin_;
};

}  // namespace kb
