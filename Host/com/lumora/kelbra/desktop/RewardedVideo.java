package com.lumora.kelbra.desktop;

import com.lumora.kelbra.desktop.View.Box;
import com.lumora.kelbra.template.QNJni;

/** Stands in for a rewarded video: a short card of our own that can be skipped. It reports its end exactly once. */
public final class RewardedVideo {
    private static final float SECONDS = 3;
    private static final int FINISHED = 1;
    private static final int SKIPPED = 2;

    private static volatile boolean ready = true;
    private static View card;

    private RewardedVideo() {}

    public static boolean isReady() {
        return ready;
    }

    public static void setReady(boolean isReady) {
        ready = isReady;
    }

    public static synchronized void show() {
        if (!ready || (card != null && card.isOpen()))
            return;
        card = new View(300, 380)
                   .picture("Host/theatre.png", new Box(150, 200, 300, 360))
                   .swayingPicture("Host/dancer_left.png", new Box(72, 252, 80, 80), 0.8f)
                   .swayingPicture("Host/dancer_right.png", new Box(228, 252, 80, 80), 0.7f)
                   .swayingPicture("Host/dancer.png", new Box(150, 205, 124, 190), 1)
                   .countdown("Host/bar.png", new Box(132, 343, 210, 18), SECONDS, () -> end(FINISHED))
                   .button("videoSkip", "Kit/button_skip.png", new Box(276, 32, 44, 44), () -> end(SKIPPED))
                   .show();
    }

    private static synchronized void end(int kind) {
        card.close();
        QNJni.videoDismiss(kind);
    }
}
