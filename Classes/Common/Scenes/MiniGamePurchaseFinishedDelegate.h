// Hears that a mini-game was unlocked with diamonds.
#pragma once

#include "Engine/Scene/Node.h"

class MiniGamePurchaseFinishedDelegate {
public:
    virtual ~MiniGamePurchaseFinishedDelegate() = default;
    virtual void purchaseFinished(engine::Node* popup) = 0;
};
