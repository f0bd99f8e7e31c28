package com.vantor.kelbragameshow;

/** The interstitial and the start interstitial. */
public final class TNScreenShower {
    private interface Event {
        void send(String packageName, String imageURL, String storeURL, int frame, String localImagePath, int tag,
            float delay);
    }

    private record Item(
        String packageName, String imageURL, String storeURL, int frame, String localImagePath, int tag, float delay) {
        void report(Event event) {
            event.send(packageName, imageURL, storeURL, frame, localImagePath, tag, delay);
        }

        boolean isWanted() {
            return shouldDisplay(packageName, imageURL, storeURL, frame, localImagePath, tag, delay);
        }
    }

    private static final Slot SLOT = new Slot();
    private static volatile Item next;

    private TNScreenShower() {}

    public static void setAppScreenItemByList(
        String packageName, String imageURL, String storeURL, int frame, String localImagePath, int tag, float delay) {
        next = new Item(packageName, imageURL, storeURL, frame, localImagePath, tag, delay);
    }

    public static void doShow() {
        Item item = next;
        if (item == null || !item.isWanted())
            return;
        item.report(TNScreenShower::onDisplay);
        SLOT.show(Parts.poster(SLOT, "interstitial", item.localImagePath, 360,
            () -> item.report(TNScreenShower::onClick), () -> item.report(TNScreenShower::onClose)));
    }

    private static native boolean shouldDisplay(
        String packageName, String imageURL, String storeURL, int frame, String localImagePath, int tag, float delay);

    private static native void onDisplay(
        String packageName, String imageURL, String storeURL, int frame, String localImagePath, int tag, float delay);

    private static native void onClick(
        String packageName, String imageURL, String storeURL, int frame, String localImagePath, int tag, float delay);

    private static native void onClose(
        String packageName, String imageURL, String storeURL, int frame, String localImagePath, int tag, float delay);
}
