// The pairs game: sixteen cards, turned two at a time. The score starts full, and each wrong pair costs a point.
#pragma once

#include "MiniGames/CardMemory/MiniGameCardItem.h"
#include "MiniGames/Common/MiniGameLayer.h"

class MiniGameCardMemoryLayer : public MiniGameLayer {
public:
    MiniGameCardMemoryLayer();
    static engine::Ref<engine::Scene> scene();

protected:
    void setUp() override;
    bool isFinished() const override;
    /// It asks for the banner once, as it is made: back from the pause page, which hid it, the banner stays hidden.
    void onEnter() override {}

private:
    void initAllCardItem();
    void selectCardItemMenuCallFunc(MiniGameCardItem& card);
    bool isPairSettled() const;

    std::vector<MiniGameCardItem*> cards_;
    /// The open pair.
    MiniGameCardItem* first_ = nullptr;
    MiniGameCardItem* second_ = nullptr;
};
