package com.lumora.kelbra.desktop;

/** The Java side's log, on standard error. Like the library's, it is quiet unless KELBRA_LOG is set. */
public final class Log {
    private static final boolean VERBOSE = System.getenv("KELBRA_LOG") != null;

    private Log() {}

    public static void info(String line) {
        if (VERBOSE)
            System.err.println("java: " + line);
    }

    /** Something odd that the app's own rules allow, such as a file that can be written again. */
    public static void warning(String line) {
        System.err.println("kelbra: warning: " + line);
    }

    public static void error(String line) {
        System.err.println("kelbra: " + line);
    }
}
