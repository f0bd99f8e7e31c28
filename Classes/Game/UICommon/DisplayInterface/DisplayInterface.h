// The overlay at the end of a story level.
#pragma once

#include "Engine/Engine.h"

namespace kb {

class DisplayInterface : public engine::Layer {
public:
    /// The next button is at the top right, or else at the bottom.
    void showDisplayLayer(bool /*nextAtTop*/) { NOT_BUILT_YET("DisplayInterface"); }
    engine::Button* getNextButton() {
        NOT_BUILT_YET("DisplayInterface");
        return nullptr;
    }
};

}  // namespace kb
