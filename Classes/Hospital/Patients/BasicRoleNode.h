// A standing member of the family, whose expressions play once and report their end.
#pragma once

#include "Toolkit/Base/LayoutBacked.h"

class BasicRoleNode : public kb::LayoutBacked<BasicRoleNode, engine::Node> {
public:
    enum Role { kWoman, kFather, kGirl, kBoy };
    /// May be empty.
    using Callback = std::function<void()>;

    static const std::map<Role, std::string> csbMap;

    /// Null when the role has no layout.
    static engine::Ref<BasicRoleNode> nodeWithCSLoader(Role role);

    Role getRole() const { return role; }
    void setRole(Role newRole);

    void amazingBegin(Callback then) { express("AmazingBegin", std::move(then)); }
    void amazingEnd(Callback then) { express("AmazingEnd", std::move(then)); }
    void happy(Callback then) { express("Happy", std::move(then)); }
    void Blink(Callback then) { express("Blink", std::move(then)); }
    void CloseEyes(Callback then) { express("CloseEyes", std::move(then)); }
    void OpenEyes(Callback then) { express("OpenEyes", std::move(then)); }
    void sad(Callback then) { express("Sad", std::move(then)); }

private:
    void express(const std::string& name, Callback then);

    Role role = kWoman;
    engine::Ref<engine::Timeline> actionTimeline;
};
