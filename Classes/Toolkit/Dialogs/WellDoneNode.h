// The dialog that says a level is complete.
#pragma once

#include "Toolkit/Dialogs/DialogNode.h"

class WellDoneNode {
public:
    /// Does nothing while one is open.
    static void show(const std::string& nativeLocation, int level, std::function<void()> next);
};

/// The dialog's content, with a panel for a native ad when there is one for the placement.
class NativeWellDoneNode : public kb::LayoutBacked<NativeWellDoneNode, kb::DialogNode> {
public:
    static engine::Ref<NativeWellDoneNode> nodeWithCSLoader(const std::string& nativeLocation, int level);

    engine::Button* getNextButton() { return find<engine::Button>("nextButton"); }
};
