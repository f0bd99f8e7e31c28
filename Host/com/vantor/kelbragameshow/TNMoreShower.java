package com.vantor.kelbragameshow;

import com.lumora.kelbra.desktop.Device;
import com.lumora.kelbra.desktop.Dialogs;
import com.lumora.kelbra.desktop.View;
import com.lumora.kelbra.desktop.View.Box;
import java.util.List;
import java.util.stream.IntStream;

/** The more-games list, a page at a time, with the banner under it. */
public final class TNMoreShower {
    private record Item(String packageName, String imageURL, String storeURL, String name, int tag) {
        void click() {
            onClick(packageName, imageURL, storeURL, name, tag);
        }
    }

    // Leaves room for the banner in the shortest window.
    private static final int PAGE_ROWS = 3;
    private static final float ROW_HEIGHT = 80;
    private static final float TOP = 58;

    private static final Slot SLOT = new Slot();
    private static volatile List<Item> next = List.of();

    private TNMoreShower() {}

    public static void setAppMoreItemsByList(
        String[] packages, String[] imageURLs, String[] storeURLs, String[] names, int[] tags) {
        next = IntStream.range(0, tags.length)
                   .mapToObj(i -> new Item(packages[i], imageURLs[i], storeURLs[i], names[i], tags[i]))
                   .toList();
    }

    public static void show() {
        List<Item> items = next;
        if (items.isEmpty() || !shouldDisplay())
            return;
        TNLoadingUI.show();
        Icons.load(items.stream().map(Item::imageURL).toList(), icons -> {
            TNLoadingUI.hide();
            onDisplay();
            showPage(items, icons, 0);
        });
    }

    private static void showPage(List<Item> items, List<String> icons, int first) {
        float footer = TOP + Math.min(items.size(), PAGE_ROWS) * ROW_HEIGHT + 30;
        AlertViews.hideBanner();
        View view = Dialogs.frame(footer + 46, Device.localized("More games", "更多游戏", "ほかの ゲーム"));
        int end = Math.min(first + PAGE_ROWS, items.size());
        for (int i = first; i < end; i++)
            addRow(view, "more" + (i + 1), items.get(i), icons.get(i), TOP + (i - first + 0.5f) * ROW_HEIGHT);
        if (first > 0)
            view.button("moreBack", "Kit/button_back.png", new Box(60, footer, 48, 48),
                () -> showPage(items, icons, first - PAGE_ROWS));
        if (end < items.size())
            view.button(
                "moreNext", "Kit/button_next.png", new Box(220, footer, 48, 48), () -> showPage(items, icons, end));
        SLOT.show(
            view.button("moreClose", Parts.CLOSE, new Box(140, footer, 48, 48), closeThen(TNMoreShower::onClose)));
        AlertViews.showBanner("");
    }

    private static Runnable closeThen(Runnable action) {
        return SLOT.closeThen(() -> {
            AlertViews.hideBanner();
            action.run();
        });
    }

    private static void addRow(View view, String name, Item item, String icon, float y) {
        view.button(name, "Sdk/row.png", new Box(140, y, 236, 76), closeThen(item::click))
            .picture(icon, new Box(60, y - 1, 60, 60))
            .name(item.name, 16, View.INK, new Box(149, y - 1, 108, 60));
    }

    private static native boolean shouldDisplay();

    private static native void onDisplay();

    private static native void onClick(String packageName, String imageURL, String storeURL, String name, int tag);

    private static native void onClose();
}
