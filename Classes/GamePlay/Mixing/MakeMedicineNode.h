// The bottle of medicine making: it is stirred, comes forward, and is lifted to pour.
#pragma once

#include "GamePlay/MiniScene.h"
#include "GamePlay/Mixing/PouringNode.h"

class MakeMedicineDelegate {
public:
    virtual ~MakeMedicineDelegate() = default;
    virtual void finished() = 0;
    virtual void dropJuiceGuide() = 0;
    virtual void hideGuide() = 0;
    /// The bottle can be lifted.
    virtual void changeState() = 0;
};

/// The layout of that name for the present patient: the old woman has one of her own.
std::string medicineLayout(const std::string& name);

class MakeMedicineNode : public kb::LayoutBacked<MakeMedicineNode, PouringNode>,
                         public Delegating<MakeMedicineDelegate> {
public:
    /// Stirs.
    void makeJuice() { timeline_->play("makeJuice"); }

private:
    std::string timelineFile() const override { return medicineLayout("MakeMedicineNode"); }
    void setUp() override;
    static void onFrameEvent(const std::string& event);
    void vesselPicked() override { tell(&MakeMedicineDelegate::hideGuide); }
};
