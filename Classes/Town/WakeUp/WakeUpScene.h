// The morning routine.
#pragma once

#include "Engine/Engine.h"

class WakeUpScene {
public:
    /// The mini-scenes of the morning report through these.
    static inline bool m_bJuiceComplete = false;
    static inline bool m_bKeyComplete = false;
    static void setBKeyComplete(bool complete) { m_bKeyComplete = complete; }

    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("WakeUpScene");
        return nullptr;
    }
};
