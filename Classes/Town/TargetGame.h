// How a place of the town starts an arcade game that must be played to a target.
#pragma once

#include "Common/Guides/NurseGuides.h"
#include "MiniGames/MiniGameService.h"
#include "Progress/GameDataService.h"

/// Pushes the game's tips page, and gives the guide who names the target there. A win while `counts` holds is left in
/// `miniGameTargetReached`, for the place to find on its next entry.
inline MiniGameGuideLayer* openTargetGameTips(int gameId, int target, std::function<bool()> counts) {
    const engine::Ref<engine::Node> holder = engine::Node::create();
    MiniGameGuideLayer* guide = holder->addChild(MiniGameGuideLayer::layerWithCSLoader());
    guide->setTargetNum(target);
    miniGames().playForTarget(gameId, target, holder, [counts = std::move(counts)](bool reached) {
        progress().miniGameTargetReached = reached && counts();
    });
    return guide;
}
