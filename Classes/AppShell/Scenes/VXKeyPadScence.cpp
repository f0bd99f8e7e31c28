/*
 * Brings up the exit dialog through the Java bridge when back, backspace or return is released.
 */
#include "AppShell/Scenes/VXKeyPadScence.h"

#include "Platform/Bridge/JavaBridge.h"

using engine::Key;

bool VXKeyPadScence::init() {
    setKeypadEnabled(true);
    return true;
}

void VXKeyPadScence::onKeyReleased(Key key) {
    if (key == Key::Back || key == Key::Backspace || key == Key::Return) showExitConfirmDlgJNI();
}
