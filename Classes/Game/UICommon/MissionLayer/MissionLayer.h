// The title screen's list of story missions. One whose level has been passed can be played again from here.
#pragma once

#include "Toolkit/Toolkit.h"

namespace kb {

class MissionData;

class MissionLayer : public LayoutBacked<MissionLayer, engine::Layer> {
public:
    static constexpr char kLayout[] = "Ccs/MissionLayer/MissionLayer.csb";

    static engine::Ref<MissionLayer> layerWithCSLoader() {
        return loadLayout<MissionLayer>(kLayout, engine::windowSize());
    }

    /// Makes a row for each mission, tagged with its id.
    void initAndOpen();

private:
    void onEnter() override;
    void addRows(engine::Widget& pattern);
    void setChildData(engine::Widget& row, const MissionData& mission);
    void onClickListViewItem(const MissionData& mission);
    void onClickButtonClose();
};

}  // namespace kb
