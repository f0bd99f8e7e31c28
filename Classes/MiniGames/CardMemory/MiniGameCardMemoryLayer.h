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

private:
    void initAllCardItem();
    void selectCardItemMenuCallFunc(MiniGameCardItem& card);
    bool isPairSettled() const;

    std::vector<MiniGameCardItem*> cards_;
    /// The open pair.
    MiniGameCardItem* first_ = nullptr;
    MiniGameCardItem* second_ = nullptr;
};
