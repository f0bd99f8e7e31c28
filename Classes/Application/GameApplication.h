// The application object: launches the game on the title scene, and pauses it in the background.
#pragma once

#include "AppShell/WeakListener.h"
#include "Engine/Backend/FrameLoop.h"

class GameApplication : public engine::Application {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    void checkShortcutIfSwitchedOn();

    WeakListener listener_;
    /// False from a background to the next foreground, so that one return runs one shortcut check.
    bool willEnter_ = false;
};
