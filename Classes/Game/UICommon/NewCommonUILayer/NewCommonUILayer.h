// The top bar of the care levels, whose layouts embed it as "UICommonNode". The level binds its next button.
#pragma once

#include "Common/Layers/TopBar.h"

namespace kb {

class NewCommonUILayer : public LayoutBacked<NewCommonUILayer, TopBar> {
public:
    static constexpr char kLayout[] = "Ccs/CommonUI/NewCommonUILayer.csb";

    void initWithCSFile() override;

    /// Drops the bar in from above.
    void popAnimation() { timeline_->play("showAnimation"); }
    void hide() { timeline_->play("hideWithoutAnimation"); }

private:
    void onEnter() override { showAD(true); }

    engine::Ref<engine::Timeline> timeline_;
};

}  // namespace kb
