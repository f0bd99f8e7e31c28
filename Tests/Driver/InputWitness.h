// What the engine's input tells the driver, and no one else: who claimed the touch under way, and who would be asked
// for the next one.
#pragma once

#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Node.h"

namespace engine {

class InputWitness {
public:
    /// A node whose touch listener hears now, in the order in which a new touch would be offered to it.
    struct Asked {
        Node* node;
        bool swallows;
    };

    /// The nodes whose listeners claimed the touch under way, in the order in which they claimed it.
    static std::vector<Node*> claimers();
    static std::vector<Asked> askedFromTheTop();
};

}  // namespace engine
