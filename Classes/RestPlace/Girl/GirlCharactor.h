// The player girl, dressed from the catalogues.
#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

class GirlCharactor : public engine::Node {
public:
    static engine::Ref<GirlCharactor> createSavedWorkPlaceCharactor(float /*scale*/) {
        NOT_BUILT_YET("GirlCharactor");
        return nullptr;
    }
};
