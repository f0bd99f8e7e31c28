// What the journeys expect to be stored when they are over.
#pragma once

#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Progress/GameDiamondService.h"
#include "Progress/HandBookService.h"

inline int balance() {
    return GameDiamondService::getInstance()->getDiamondCount();
}

inline std::vector<std::string> lockedHandBookEntries() {
    std::vector<std::string> titles;
    HandBookService& handBook = *HandBookService::getInstance();
    for (const HandBookData& entry : handBook.getAllHandBookData()) {
        if (!handBook.isHandBookNodeUnlockAtNo(entry.no)) titles.push_back(entry.title);
    }
    return titles;
}

inline void expectMorningOfDay(int day) {
    EXPECT_EQ(engine::settings().getInt("CurrentDay", -1), day);
    EXPECT_EQ(engine::settings().getInt("CurrentMainLevel", -1), 0);
}

/// The first day begins at the hospital, so it unlocks 13 of the handbook's 14 entries.
inline void expectFirstDayDone() {
    expectMorningOfDay(2);
    EXPECT_EQ(HandBookService::getInstance()->getHandBookDataCount(), 14);
    EXPECT_THAT(lockedHandBookEntries(), testing::ElementsAre("Wake Up"));
}

inline void expectStoryDone() {
    const std::string checkpoints = engine::settings().getString("FinishedCheckpoint");
    EXPECT_EQ(std::ranges::count(checkpoints, ','), 16) << checkpoints;
}
