package com.lumora.kelbra.desktop;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * A box of pictures, texts and buttons that the library draws inside the game's window, above everything. Fill it,
 * then show it; both may be done on any thread. Actions run on the game's thread, and never once the view is closed.
 *
 * <p>Lengths are design units (the window is 320 wide) from the view's top left. Later items lie on earlier ones.
 * A picture is a packaged file or an absolute path, and keeps its shape inside its box.
 */
public final class View {
    /** A centre and a size. */
    public record Box(float x, float y, float width, float height) {}

    public static final int INK = 0x432f55;
    /** The characters of a name that are laid out at all; a longer one could never fit a box. */
    static final int LONGEST_NAME = 100;

    // In the order of the library's HostView::Kind.
    private enum Kind { PANEL, PICTURE, TEXT, BUTTON, COUNTDOWN, FILM, NAME }

    // The library reads the fields of an item, and those of the view, by name.
    private record Item(int kind, String name, String content, float x, float y, float width, float height,
        float amount, int number, Runnable action) {}

    private static final AtomicInteger LAST_ID = new AtomicInteger();
    private static final Map<Integer, View> OPEN = new ConcurrentHashMap<>();

    private final int id = LAST_ID.incrementAndGet();
    private final List<Item> items = new ArrayList<>();
    private final float width;
    private final float height;
    private boolean modal = true;
    private boolean yields;
    private Runnable seen;
    private float pinX = 0.5f;
    private float pinY = 0.5f;

    /** A view in the window's centre, which dims the game and takes every touch. */
    public View(float width, float height) {
        this.width = width;
        this.height = height;
    }

    /** Leaves the game playable, and lays this point of the view, in fractions, on the same point of the window. */
    public View pinnedAt(float x, float y) {
        modal = false;
        pinX = x;
        pinY = y;
        return this;
    }

    /** Hides it, and lets it take no touch, while a view that dims the game is open. */
    public View underDialogs() {
        yields = true;
        return this;
    }

    /**
     * Runs the action once the view can be seen: as it shows, or, under a view that dims the game, when the last
     * such view closes. Never when it closes first.
     */
    public View whenSeen(Runnable action) {
        seen = action;
        return this;
    }

    /** A picture stretched over the whole view; its corners keep their size. */
    public View panel(String file) {
        return add(Kind.PANEL, "", file, new Box(width / 2, height / 2, width, height), 0, 0, null);
    }

    public View picture(String file, Box box) {
        return swayingPicture(file, box, 0);
    }

    /** A picture that rocks to and fro once in so many seconds. */
    public View swayingPicture(String file, Box box, float seconds) {
        return add(Kind.PICTURE, "", file, box, seconds, 0, null);
    }

    /** A picture whose frames lie side by side, and are played in a loop, each for so many seconds. */
    public View film(String file, Box box, int frames, float seconds) {
        return add(Kind.FILM, "", file, box, seconds, frames, null);
    }

    /** Centred and wrapped, and made smaller until it fits. */
    public View text(String text, float size, int rgb, Box box) {
        return add(Kind.TEXT, "", text, box, size, rgb, null);
    }

    /**
     * A text from elsewhere, such as an app's name from a server: centred and wrapped, made a little smaller at the
     * most, and cut with an ellipsis where it would leave its box.
     */
    public View name(String text, float size, int rgb, Box box) {
        return add(Kind.NAME, "", bounded(text), box, size, rgb, null);
    }

    /** A text cut to a length that any box could show. */
    public static String bounded(String text) {
        if (text.codePointCount(0, text.length()) <= LONGEST_NAME)
            return text;
        return text.substring(0, text.offsetByCodePoints(0, LONGEST_NAME)) + "\u2026";
    }

    /** With "" for a picture it is an unseen touch area. Tests tap it by its name. */
    public View button(String name, String file, Box box, Runnable action) {
        return add(Kind.BUTTON, name, file, box, 0, 0, action);
    }

    /** A bar that fills in so many seconds of the game's time, and then runs the action. */
    public View countdown(String file, Box box, float seconds, Runnable action) {
        return add(Kind.COUNTDOWN, "", file, box, seconds, 0, action);
    }

    public View show() {
        synchronized (this) {
            if (OPEN.put(id, this) != null)
                return this;
            nativeShow(items.toArray());
        }
        tellIfSeen();
        return this;
    }

    public void close() {
        synchronized (this) {
            seen = null;
            if (OPEN.remove(id) == null)
                return;
            nativeClose(id);
        }
        if (modal)
            OPEN.values().forEach(View::tellIfSeen);
    }

    private static boolean dialogIsOpen() {
        return OPEN.values().stream().anyMatch(view -> view.modal);
    }

    /** Outside the view's lock, since the action may show or close views. */
    private void tellIfSeen() {
        Runnable action;
        synchronized (this) {
            if (seen == null || !isOpen() || (yields && dialogIsOpen()))
                return;
            action = seen;
            seen = null;
        }
        action.run();
    }

    public boolean isOpen() {
        return OPEN.containsKey(id);
    }

    private View add(Kind kind, String name, String content, Box box, float amount, int number, Runnable action) {
        items.add(new Item(kind.ordinal(), name, content, box.x, box.y, box.width, box.height, amount, number, action));
        return this;
    }

    /** Called by the library for a tapped button or a finished countdown. */
    private static void onItem(int viewId, int index) {
        View view = OPEN.get(viewId);
        if (view != null)
            view.items.get(index).action.run();
    }

    private native void nativeShow(Object[] items);

    private static native void nativeClose(int id);
}
