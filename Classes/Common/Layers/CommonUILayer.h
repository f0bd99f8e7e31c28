// The top bar of the town, the home, the hospital and the rooms. A scene's layout embeds it as "CommonUILayer".
#pragma once

#include "Common/Layers/TopBar.h"

class CommonUILayer : public kb::LayoutBacked<CommonUILayer, kb::TopBar> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/UICommon/CommonUILayer/CommonUILayer.csb";

    void initWithCSFile() override;

    /// Drops the bar in from above.
    void popAnimation() { timeline_->play("showAnimation"); }
    void hide() { timeline_->play("hideWithoutAnimation"); }

private:
    engine::Ref<engine::Timeline> timeline_;
};
