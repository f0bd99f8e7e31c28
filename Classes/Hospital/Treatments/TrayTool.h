// A tool of a treatment: the row of a tray's table that describes it, and the thing that the player drags.
#pragma once

#include <optional>

#include "Toolkit/Tools/DragToRectTool.h"

/// What is not given stays as it is.
struct ToolLook {
    std::string picture{};
    std::optional<float> scale{};
    std::optional<float> rotation{};
    std::optional<int> opacity{};
};

/// How a tool takes up its place by itself.
struct Approach {
    float seconds = 0.3f;
    std::optional<float> rotation{};
};

class TrayTool {
public:
    using Handler = std::function<void(TrayTool&)>;

    struct Row {
        /// Of its node: a child of the tray, or of a holder that is.
        std::string name;
        /// The node in whose box it matches; none for a tool that looks for its spots in `onMove`.
        std::string target{};
        /// While it is off the tray.
        ToolLook held{};
        /// After a miss it keeps that look until it is home.
        bool restsLate = false;
        Handler onPick{};
        Handler onMove{};
        Handler onMatch{};
        Handler onReset{};
        /// The scene runs again after a mini-scene, and this is the current tool.
        Handler onReturn{};
        /// Where the guide leads, for a tool with several spots; null while there is none. Otherwise to the target.
        std::function<engine::Node*()> nextSpot{};
    };

    /// It starts disabled.
    TrayTool(Row row, engine::Node* tray, DragToRectTool* drag);

    const Row& row() const { return row_; }
    engine::Node* node() const { return drag_->getBaseNode(); }
    DragToRectTool* drag() const { return drag_; }
    /// In world coordinates, as is its place on the tray.
    engine::Vec2 position() const { return node()->worldPosition(); }
    engine::Vec2 home() const { return node()->parent()->toWorld(drag_->getOriginPosition()); }

    /// Lights it up, and lets it be picked after a little bow.
    void offer();
    void lock() { drag_->bLocked = true; }
    void unlock() { drag_->unlock(); }
    /// Takes it out of the player's hand for good.
    void retire();

    void pick();
    void reset(float glideSeconds);
    void wear(const ToolLook& look);

    /// Locks it and moves it to a point of the world.
    void glideTo(engine::Vec2 point, const Approach& approach, std::function<void()> then);
    // The two ways back to the tray, and to the look that it had there.
    void glideHome();
    void growBack();

private:
    Row row_;
    /// What the tray shows of it: its own node, or its holder.
    engine::Node* face_;
    DragToRectTool* drag_;
    ToolLook resting_;
};
