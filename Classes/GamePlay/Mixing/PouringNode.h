// A widget whose vessel the player lifts until it pours: the juicer's jug, the medicine bottle.
// Its layout has the animations "cover", "makeJuice", "moveCup" and "dropJuice".
#pragma once

#include "Toolkit/Base/LayoutBacked.h"

class PouringNode : public kb::LayoutNode<engine::Node> {
public:
    void cover() { timeline_->play("cover"); }
    void moveCup() { timeline_->play("moveCup"); }

protected:
    void onEnter() override;
    /// On the first entry, when the timeline runs.
    virtual void setUp() = 0;
    virtual std::string timelineFile() const = 0;

    /// From now on the handle's parent, the vessel, can be dragged by it.
    void armDrag(Node* handle);
    virtual void vesselPicked() = 0;
    virtual void vesselReleased() {}
    virtual void pouringBegan() {}

    engine::Ref<engine::Timeline> timeline_;

private:
    void checkMatch(Node* handle);

    /// Where the vessel stood when the touch began; a release glides it back there.
    engine::Vec2 dragStart_;
};
