package com.vantor.kelbragameshow;

import com.lumora.kelbra.desktop.View;
import com.lumora.kelbra.desktop.View.Box;

/** What the promotion views have in common. */
final class Parts {
    static final String CLOSE = "Kit/button_close.png";
    static final String CARD = "Sdk/card.png";
    static final int ACCENT = 0x8f74e8;

    private Parts() {}

    /** The SDK names a packaged picture from the package's root; a view, from its assets. */
    static String pictureFile(String localImagePath) {
        return localImagePath.replaceFirst("^assets/", "");
    }

    /** A picture of that height on a white card, with a close button on its corner. Either tap closes it. */
    static View poster(
        Slot slot, String name, String localImagePath, float height, Runnable onClick, Runnable onClose) {
        Box picture = new Box(138, 8 + height / 2, 260, height);
        return new View(276, height + 18)
            .panel(CARD)
            .picture(pictureFile(localImagePath), picture)
            .button(name, "", picture, slot.closeThen(onClick))
            .button(name + "Close", CLOSE, new Box(264, 4, 48, 48), slot.closeThen(onClose));
    }
}
