package com.vantor.kelbragameshow;

import android.content.Context;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * Starts the SDK in the order that it needs. Of its services, only those whose server has a host are started; the
 * analytics server is the promotion server unless an address of its own is set.
 */
public final class Sdk {
    private static final boolean PROMOTION = isSet("KELBRA_API_HOST");
    private static final boolean CONFIGURATION = isSet("KELBRA_CONFIG_HOST");
    private static final boolean ANALYTICS = PROMOTION || isSet("KELBRA_ANALYTICS_URL");
    private static final boolean ONLINE = PROMOTION || CONFIGURATION || ANALYTICS || isSet("KELBRA_BANNER_HOST");
    private static final long TICK_MILLISECONDS = 20;

    private static volatile boolean paused;

    private Sdk() {}

    /** Must come before the game launches, which reads the packaged configuration once. */
    public static void setContext(Context context, TNHelper.Facts facts) {
        TNHelper.init(context, facts);
        TNUserDefault.open(context.getFilesDir());
        KelbraGameShow.nativeSetContext(context, context.getAssets());
    }

    /** Once in a process. Nothing happens until the main loop runs. */
    public static void start(String appId) {
        if (ONLINE)
            KelbraGameShow.start();
        if (CONFIGURATION)
            KelbraGameShow.cacheAppConfig();
        if (ANALYTICS)
            KelbraSta.start(appId);
        if (!PROMOTION)
            return;
        KelbraUserTrack.start();
        KelbraGameShow.cacheInterstitial();
        KelbraGameShow.cacheStickee();
        KelbraGameShow.cacheAlert();
        KelbraGameShow.cacheMore();
    }

    /**
     * Starts the SDK main thread, which rests while the window is in the background and never keeps the process alive.
     */
    public static void startMainLoop() {
        if (!ONLINE)
            return;
        ScheduledExecutorService loop = Executors.newSingleThreadScheduledExecutor(Sdk::daemon);
        loop.scheduleWithFixedDelay(Sdk::tick, 0, TICK_MILLISECONDS, TimeUnit.MILLISECONDS);
    }

    public static boolean hasPromotion() {
        return PROMOTION;
    }

    public static void onPause() {
        paused = true;
        KelbraGameShow.nativeOnPause();
    }

    public static void onResume() {
        KelbraGameShow.nativeOnResume();
        paused = false;
    }

    static ExecutorService backgroundThreads(int count) {
        return Executors.newFixedThreadPool(count, Sdk::daemon);
    }

    private static void tick() {
        if (!paused)
            KelbraGameShow.nativeMainLoop();
    }

    private static Thread daemon(Runnable body) {
        Thread thread = new Thread(body, "sdk");
        thread.setDaemon(true);
        return thread;
    }

    private static boolean isSet(String variable) {
        return !System.getenv().getOrDefault(variable, "").isEmpty();
    }
}
