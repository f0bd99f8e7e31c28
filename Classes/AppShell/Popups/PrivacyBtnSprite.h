// A button that opens the privacy policy.
#pragma once

#include "Engine/Scene/Node.h"

class PrivacyBtnSprite : public engine::Node {
public:
    static engine::Ref<PrivacyBtnSprite> create() { return engine::build<PrivacyBtnSprite>(); }
    bool init() override;

private:
    static void showPrivacy();
};
