// The page before a care level: who gets which treatment. It lies over the drama scene or the mission list.
#pragma once

#include "Toolkit/Toolkit.h"

namespace kb {

class TaskIntroData;

class TaskIntroLayer : public LayoutBacked<TaskIntroLayer, engine::Layer> {
public:
    static constexpr char kLayout[] = "Ccs/CommonUI/TaskIntroLayer.csb";

    static engine::Ref<TaskIntroLayer> layerWithCSLoader() {
        return loadLayout<TaskIntroLayer>(kLayout, engine::windowSize());
    }

    TaskIntroLayer();
    void initWithCSFile() override;

    /// Shows that row of the task intro table. Without one, the page removes itself and gives false.
    bool setID(int id);

private:
    void onEnter() override;
    void onExit() override;
    void showRow();
    void showNativeAd();

    void NextCallBack();
    void BackCallBack();
    void SwitchTheInterface();

    const TaskIntroData* row_ = nullptr;
};

}  // namespace kb
