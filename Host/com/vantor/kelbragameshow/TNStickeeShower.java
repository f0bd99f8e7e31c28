package com.vantor.kelbragameshow;

import com.lumora.kelbra.desktop.View;
import com.lumora.kelbra.desktop.View.Box;

/** The sticky banner: a small picture at the window's edge. Its frames lie side by side in one file. */
public final class TNStickeeShower {
    private interface Event {
        void send(String packageName, String imageURL, String storeURL, boolean showClose, int frames, float speed,
            String localImagePath, int tag);
    }

    private record Item(String packageName, String imageURL, String storeURL, boolean showClose, int frames,
        float speed, String localImagePath, int tag) {
        void report(Event event) {
            event.send(packageName, imageURL, storeURL, showClose, frames, speed, localImagePath, tag);
        }
    }

    // Clear of the bars at the top and the bottom of most scenes.
    private static final float UPPER = 0.16f;
    private static final float LOWER = 0.76f;

    private static final Slot SLOT = new Slot();
    private static volatile Item next;
    private static volatile int position;

    private TNStickeeShower() {}

    public static void setAppStickeeItemByList(String packageName, String imageURL, String storeURL, boolean showClose,
        int frames, float speed, String localImagePath, int tag) {
        next = new Item(packageName, imageURL, storeURL, showClose, frames, speed, localImagePath, tag);
    }

    /** 0 top left, 1 top right, 2 bottom left, 3 bottom right. */
    public static void setPosition(int corner) {
        position = corner;
    }

    public static void show() {
        Item item = next;
        if (item == null)
            return;
        Box picture = new Box(44, 54, 80, 80);
        View view = new View(96, 96)
                        .pinnedAt(position & 1, (position & 2) == 0 ? UPPER : LOWER)
                        .underDialogs()
                        // A sticker hidden under a dialog is reported once it shows, and not at all when the
                        // rotation replaces it first: no child saw it.
                        .whenSeen(() -> item.report(TNStickeeShower::onDisplay))
                        .film(Parts.pictureFile(item.localImagePath), picture, item.frames, item.speed)
                        .button("sticker", "", picture, () -> item.report(TNStickeeShower::onClick));
        if (item.showClose)
            view.button(
                "stickerClose", Parts.CLOSE, new Box(79, 17, 34, 34), () -> item.report(TNStickeeShower::onClose));
        SLOT.show(view);
    }

    public static void hide() {
        SLOT.close();
    }

    private static native void onDisplay(String packageName, String imageURL, String storeURL, boolean showClose,
        int frames, float speed, String localImagePath, int tag);

    private static native void onClick(String packageName, String imageURL, String storeURL, boolean showClose,
        int frames, float speed, String localImagePath, int tag);

    private static native void onClose(String packageName, String imageURL, String storeURL, boolean showClose,
        int frames, float speed, String localImagePath, int tag);
}
