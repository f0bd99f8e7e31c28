// The role choice: the player picks one of the family, who then changes clothes.
#pragma once

#include "Toolkit/Toolkit.h"

namespace kb {

class ChooseUserLayer : public LayoutBacked<ChooseUserLayer, engine::Layer> {
public:
    static constexpr char kLayout[] = "Ccs/ChooseUserLayer/ChooseUserLayer.csb";
    /// The change types, as the drama table gives them.
    static constexpr int kUndress = 1;
    static constexpr int kGoHome = 2;

    static engine::Ref<ChooseUserLayer> layerWithCSLoader(int changeType);

    ChooseUserLayer();
    void initWithCSFile() override;

private:
    void onEnter() override;
    void onExit() override;
    void setChangeType(int changeType);
    int level() const;

    void chooseCallBack(engine::Widget* button);
    void nextCallBack();
    void SwitchTheInterface();

    int changeType_ = 0;
};

}  // namespace kb
