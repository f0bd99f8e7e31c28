package com.vantor.kelbragameshow;

import com.lumora.kelbra.desktop.View;

/** An hourglass over the game. */
public final class TNLoadingUI {
    private static final Slot SLOT = new Slot();

    private TNLoadingUI() {}

    public static void show() {
        SLOT.show(new View(72, 72).swayingPicture("Sdk/waiting.png", new View.Box(36, 36, 72, 72), 1));
    }

    public static void hide() {
        SLOT.close();
    }
}
