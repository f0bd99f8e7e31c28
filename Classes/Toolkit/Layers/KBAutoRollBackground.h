// An endless strip made of two equal tiles that scroll to the left.
#pragma once

#include "Engine/Scene/Node.h"

namespace kb {

class KBAutoRollBackground {
public:
    /// The speed is in units a second.
    static void setBackgroundRoll(engine::Node* first, engine::Node* second, float speed);
};

}  // namespace kb
