// The pop-up that offers ways to get more diamonds.
#pragma once

#include "Engine/Engine.h"
#include "Toolkit/Popups/PopoverLayer.h"

class DiamondAlertNode {
public:
    static engine::Ref<kb::PopoverContentNode> create() {
        NOT_BUILT_YET("DiamondAlertNode");
        return nullptr;
    }
};
