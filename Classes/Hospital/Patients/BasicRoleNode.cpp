/*
 * Loads a family member's layout by role and plays its expressions, each with a callback for its
 * end. `setRole` attaches the timeline; until then a figure ignores its expressions.
 */
#include "Hospital/Patients/BasicRoleNode.h"

using namespace engine;

KB_REGISTER_READER(BasicRoleNode);

const std::map<BasicRoleNode::Role, std::string> BasicRoleNode::csbMap = {
    {kWoman, "Ccs/Charactor/WomanRoleNode.csb"},
    {kFather, "Ccs/Charactor/FatherNormalNode.csb"},
    {kGirl, "Ccs/Charactor/GirlRoleNode.csb"},
    {kBoy, "Ccs/Charactor/BoyNormalNode.csb"},
};

Ref<BasicRoleNode> BasicRoleNode::nodeWithCSLoader(Role role) {
    const auto figure = csbMap.contains(role) ? kb::loadLayout<BasicRoleNode>(csbMap.at(role)) : nullptr;
    if (figure) figure->setRole(role);
    return figure;
}

void BasicRoleNode::setRole(Role newRole) {
    role = newRole;
    actionTimeline = csbMap.contains(role) ? kb::attachTimeline(this, csbMap.at(role)) : nullptr;
}

// Without a timeline `then` is dropped uncalled, so nothing vital may depend on it.
void BasicRoleNode::express(const std::string& name, Callback then) {
    if (!actionTimeline) return;
    actionTimeline->play(name);
    actionTimeline->setEndCallback(name, std::move(then));
}
