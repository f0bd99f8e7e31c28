package com.vantor.kelbragameshow;

import com.lumora.kelbra.desktop.View;

/** Holds the one view of its kind that is on screen. */
final class Slot {
    private View view;

    synchronized void show(View next) {
        close();
        view = next.show();
    }

    synchronized void close() {
        if (view != null)
            view.close();
        view = null;
    }

    /** A button's action: the view goes first, so that whatever follows may show another. */
    Runnable closeThen(Runnable action) {
        return () -> {
            close();
            action.run();
        };
    }
}
