package com.lumora.kelbra.desktop;

import android.content.Context;
import com.vantor.kelbragameshow.Sdk;
import com.vantor.kelbragameshow.TNHelper;
import java.nio.file.Path;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** Loads the library, as a phone's activity would, and plays until the window closes. */
public final class Launcher {
    private static final int CANNOT_PLAY = 1;
    private static final int BAD_USAGE = 2;

    private Launcher() {}

    public static void main(String[] arguments) {
        try {
            System.exit(launch(new Options(arguments)));
        } catch (IllegalArgumentException e) {
            Log.error(e.getMessage());
            System.err.print(Options.USAGE);
            System.exit(BAD_USAGE);
        }
    }

    private static int launch(Options options) {
        if (options.help) {
            System.out.print(Options.USAGE);
            return 0;
        }
        System.loadLibrary("kelbra");
        checkScene(options.scene);
        if (options.dataDir != null)
            Game.setDataDir(options.dataDir);
        Device.setLanguageCode(options.language);
        RewardedVideo.setReady(options.videos);
        startSdk(options);
        return play(options) ? 0 : CANNOT_PLAY;
    }

    private static void startSdk(Options options) {
        Context context = new Context(Path.of(Game.assetsDir()), Path.of(Game.dataDir()));
        Sdk.setContext(context,
            new TNHelper.Facts(
                App.PACKAGE, App.VERSION, Device.id(), Device.countryCode(), options.width, options.height));
        Sdk.start(App.PACKAGE);
        Sdk.startMainLoop();
    }

    private static void checkScene(String name) {
        if (name.isEmpty())
            return;
        List<String> known = Game.sceneNames().lines().toList();
        if (known.contains(name))
            return;
        throw new IllegalArgumentException("no scene is named " + name + "; there are " + String.join(", ", known));
    }

    private static boolean play(Options options) {
        CountDownLatch ended = new CountDownLatch(1);
        Runtime.getRuntime().addShutdownHook(new Thread(() -> quitAndWait(ended)));
        try {
            return Game.run(App.NAME, options.width, options.height, options.language, options.scene);
        } finally {
            ended.countDown();
        }
    }

    /** On a signal the process must not end under a frame that is still running. */
    private static void quitAndWait(CountDownLatch ended) {
        Game.quit();
        try {
            ended.await(2, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
