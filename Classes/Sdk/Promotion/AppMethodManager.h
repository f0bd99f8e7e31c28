// The display rules: a clicked app is withheld for a while. Each kind of promotion has its own wait, its "method", but
// the clicks are stored by package, so a click in one kind counts in all of them, and after a restart too.
#pragma once

#include <atomic>
#include <vector>

#include "Sdk/Config/AppItems.h"
#include "Sdk/Network/Singleton.h"

namespace tollan {

class DisplayRule {
public:
    /// Minutes.
    float getMethod() const { return method_; }
    void setMethod(float minutes) { method_ = minutes; }

    bool appIsAvailable(const PromotedApp& app) const;
    void appOnClick(const PromotedApp& app);
    int appClickTimes(const PromotedApp& app) const;
    /// A group never begins with every app withheld: then their waits are forgotten.
    void appOnSetNewGroup(const std::vector<PromotedApp>& group);

private:
    std::atomic<float> method_ = 0;
};

template <class Item>
class AppMethodManager : public DisplayRule, public Singleton<AppMethodManager<Item>> {};

}  // namespace tollan
