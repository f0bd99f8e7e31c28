package com.lumora.kelbra.desktop;

/** The library's side of the launcher. */
public final class Game {
    private Game() {}

    static native void setDataDir(String directory);

    /** Where the saved data lives. */
    public static native String dataDir();

    /** Where the packaged files are. */
    static native String assetsDir();

    /** The names that may be given as the first scene, one on a line. */
    static native String sceneNames();

    /** Opens the window and plays on this thread until it closes. False, with a line in the log, when it cannot. */
    static native boolean run(String title, int width, int height, String language, String firstScene);

    /** Ends the run after the current frame. Any thread may ask. */
    static native void quit();
}
