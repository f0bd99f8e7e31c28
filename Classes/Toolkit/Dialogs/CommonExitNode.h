// The dialog behind a scene's back button: play again, or leave.
#pragma once

#include "Toolkit/Dialogs/DialogNode.h"

class CommonExitNode {
public:
    /// Does nothing while one is open. The close button calls neither callback.
    static void show(const std::string& nativeLocation, std::function<void()> retry, std::function<void()> quit);
};

/// The dialog's content, with a panel for a native ad when there is one for the placement.
class NativeExitNode : public kb::LayoutBacked<NativeExitNode, kb::DialogNode> {
public:
    static engine::Ref<NativeExitNode> nodeWithCSLoader(const std::string& nativeLocation);

    engine::Button* getRestartButton() { return find<engine::Button>("retryButton"); }
    engine::Button* getBackButton() { return find<engine::Button>("quitButton"); }
    engine::Button* getCloseButton() { return find<engine::Button>("closeButton"); }
};
