// The tweezers of the old woman and the old man. They pull the needles of a scar, and drop each in the dish "tray";
// let go before that, the needle slips back into the scar. Their node holds one hidden needle with the tag 1 for each
// pull, and the jaw with the tag 2.
#pragma once

#include "Hospital/Scars/NeedleScarNode.h"
#include "Hospital/Treatments/TrayTool.h"

class Tweezers {
public:
    /// Their row in a tray's table. `onDone` is called when the last needle has landed.
    TrayTool::Row row(engine::Node* scene, const std::string& layout, NeedleScarNode* scar,
                      std::function<void()> onDone);

private:
    void move(TrayTool& tool);
    void pull(TrayTool& tool);
    void drop(TrayTool& tool);
    void land(bool isLast);
    void letSlip(TrayTool& tool);
    void setHolding(TrayTool& tool, bool holding);

    NeedleScarNode* scar_ = nullptr;
    engine::Node* dish_ = nullptr;
    engine::Ref<engine::Timeline> dishMoves_;
    std::function<void()> onDone_;
    bool holding_ = false;
};
