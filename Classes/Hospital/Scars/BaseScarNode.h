// A group of small targets of one kind on a patient. The scene feeds it the positions of its tools.
#pragma once

#include "Toolkit/Base/LayoutBacked.h"

class ScarDelegate {
public:
    virtual ~ScarDelegate() = default;
    /// The scar of that number has reached the end of a step.
    virtual void finish(int no) = 0;
};

class BaseScarNode : public kb::LayoutNode<engine::Node> {
public:
    /// Gathers the targets, once the scene stands still.
    virtual void initOnTransitionEnd() {}
    virtual void onHit() {}
    virtual void cancel() {}

    ScarDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ScarDelegate* delegate) { delegate_ = delegate; }
    int getNo() const { return no_; }
    void setNo(int no) { no_ = no; }
    /// In world coordinates.
    engine::Rect getHitRect() const { return hitRect_; }
    void setHitRect(engine::Rect rect) { hitRect_ = rect; }

protected:
    static constexpr int kUsualTotalCount = 3;

    void reportFinish() {
        if (delegate_) delegate_->finish(no_);
    }

private:
    ScarDelegate* delegate_ = nullptr;
    int no_ = 0;
    engine::Rect hitRect_;
};
