// A general frame for one story level: a level layout and the tools bar in a main panel, a done button and the
// end-of-level display. The game's own levels have frames of their own, and nothing opens this one; a developer can,
// by name.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Toolkit/Base/LayoutBacked.h"

namespace kb {

class CheckpointData;
class DisplayInterface;

class CheckpointBase : public LayoutBacked<CheckpointBase, VXIAPScene> {
public:
    static constexpr char kLayout[] = "Ccs/CheckpointScene/CheckpointBaseScene.csb";

    /// An id without a row is logged, and the scene goes on without one.
    static engine::Ref<engine::Scene> scene(int checkpointID);

    void initWithCSFile() override;

    /// Offers the done button; for the level to call when its task is complete.
    void showCommonUI();
    /// The close action for a rating pop-up over the frame: the button sound.
    void closeRatingLayerCallBack();

private:
    void doneBtnCallBack();
    void displayNextCallBack();

    const CheckpointData* checkpoint_ = nullptr;
    Node* commonUI_ = nullptr;
    DisplayInterface* display_ = nullptr;
    Node* toolsBar_ = nullptr;
};

}  // namespace kb
