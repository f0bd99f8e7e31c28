// A tool on the bar as its level handles it: the icon, the drag and the row of the tool table. It is small enough to
// copy into a callback, and does nothing once the icon has left the bar.
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Toolkit/Data/LevelTables.h"
#include "Toolkit/Tools/KBDragToRectToolHelper.h"

namespace kb {

class LevelTool {
public:
    LevelTool(KBDragToRectToolHelper* drag, const FunctionData* row) : drag_(drag), row_(row) {}

    /// Whether the icon is on the bar and has a row.
    explicit operator bool() const { return drag_ && row_; }

    // These four are for a tool that is there.
    int id() const { return row_->id(); }
    const FunctionData& row() const { return *row_; }
    KBDragToRectToolHelper* drag() const { return drag_.get(); }
    engine::Sprite* icon() const { return static_cast<engine::Sprite*>(drag_->getBaseNode()); }

    /// It takes no touch, and the drag under way goes dead.
    void freeze() const;
    /// A finger that is still down has to pick it anew.
    void unfreeze() const;
    void sendBack() const;
    /// Stops the icon's actions, its pulse among them, and gives it its own size.
    void stop() const;
    /// Stops it, freezes it and sends it back.
    void finish() const;
    /// Stops, freezes and hides it, while a picture of the level does its work.
    void standAside() const;
    /// Sends it back looking as it did on the bar: shown, upright, with its normal icon and no spray. It stays frozen.
    void putAway() const;

    void setVisible(bool visible) const;
    void showPicture(const std::string& picture) const;
    void showNormalIcon() const;
    void showTouchedIcon() const;
    /// Gives a sprite of the level the picture in the row's extra parameter.
    void leaveExtraOn(engine::Node* sprite) const;
    /// The offset is in units of `kb::scale`.
    void shift(engine::Vec2 offset) const;
    /// Puts the icon's anchor on that of the target.
    void placeOn(const engine::Node& target) const;
    /// Freezes it with its tip, given as an anchor, on the target, and levers it over in `kLeverSeconds`.
    void leverOn(const engine::Node& target, engine::Vec2 tip) const;
    static constexpr float kLeverSeconds = 0.5f;

    void playSound() const;
    /// Until `stopSound`.
    void loopSound() const;
    static void stopSound();

private:
    engine::WeakRef<KBDragToRectToolHelper> drag_;
    const FunctionData* row_;
};

}  // namespace kb
