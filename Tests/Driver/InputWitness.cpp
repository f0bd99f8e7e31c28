/*
 * Reports, as raw node pointers that own nothing, which nodes hold the touch under way and which
 * would be offered the next one.
 */
#include "Tests/Driver/InputWitness.h"

#include "Engine/Input/Listener.h"
#include "Engine/Scene/Director.h"

namespace engine {

std::vector<Node*> InputWitness::claimers() {
    std::vector<Node*> nodes;
    for (const Input::Claim& claim : director().input().claims_) {
        if (claim.node) nodes.push_back(claim.node.get());
    }
    return nodes;
}

std::vector<InputWitness::Asked> InputWitness::askedFromTheTop() {
    std::vector<Asked> oneByOne, allAtOnce;
    for (const Input::Claim& candidate : Input::listenersFromTheTop()) {
        const TouchListener& listener = candidate.listener->touch;
        const Ref<Node> node = candidate.hearer();
        if (node && listener.began)
            (listener.allAtOnce ? allAtOnce : oneByOne).push_back({node.get(), listener.swallows});
    }
    // One-by-one listeners go ahead of every all-at-once listener, even one nearer the top; within
    // each group the order from the top stays.
    oneByOne.insert(oneByOne.end(), allAtOnce.begin(), allAtOnce.end());
    return oneByOne;
}

}  // namespace engine
