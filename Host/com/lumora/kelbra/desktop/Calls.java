package com.lumora.kelbra.desktop;

import java.util.Arrays;
import java.util.List;

/** Every call from the game passes through here, to be logged, and so that a test can see it and script its answer. */
public final class Calls {
    public static final String NOT_AVAILABLE = "not available";

    public interface Script {
        /** Null lets the call take its course. Anything else is its answer, and keeps it from acting. */
        Object answer(String method, List<Object> arguments);
    }

    private static volatile Script script = (method, arguments) -> null;

    private Calls() {}

    public static void setScript(Script newScript) {
        script = newScript;
    }

    /** For a query: the scripted answer, else the usual one. */
    @SuppressWarnings("unchecked")
    public static <T> T answer(T usual, String method, Object... arguments) {
        Object scripted = script.answer(method, Arrays.asList(arguments));
        T answer = scripted == null ? usual : (T) scripted;
        Log.info(method + Arrays.toString(arguments) + ": " + answer);
        return answer;
    }

    /** For a request: whether to act on it. */
    public static boolean accept(String method, Object... arguments) {
        Log.info(method + Arrays.toString(arguments));
        return script.answer(method, Arrays.asList(arguments)) == null;
    }

    /** For a request to a service that the desktop does not have. */
    public static void unavailable(String method, Object... arguments) {
        Log.info(method + Arrays.toString(arguments) + ": " + NOT_AVAILABLE);
        script.answer(method, Arrays.asList(arguments));
    }
}
