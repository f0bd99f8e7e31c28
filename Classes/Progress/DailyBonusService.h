// The bonus for coming back each day.
#pragma once

#include "Engine/Engine.h"
#include "Toolkit/Base/Singleton.h"

namespace kb {

class DailyBonusService : public Singleton<DailyBonusService> {
public:
    /// The badge on the top bar that shows while the bonus is due.
    engine::Ref<engine::Node> createTitleIconNode() {
        NOT_BUILT_YET("DailyBonusTitleIconNode");
        return nullptr;
    }
};

}  // namespace kb
