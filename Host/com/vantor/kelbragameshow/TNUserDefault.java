package com.vantor.kelbragameshow;

import com.lumora.kelbra.desktop.KeptFile;
import com.lumora.kelbra.desktop.Log;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.Optional;
import java.util.Properties;
import java.util.function.Function;

/**
 * The SDK's settings. Each is on disk when its setter returns; any text may be a key, and numbers come back exactly.
 */
public final class TNUserDefault {
    private static final Properties VALUES = new Properties();
    private static Path file;
    /** Far above what the SDK keeps: a few dozen settings, and an ETag for each file that it fetched. */
    private static final long LARGEST_FILE = 1 << 20;
    private static final String FIRST_LINE = "The SDK's settings";
    private static final String LAST_LINE = "#end\n";

    private TNUserDefault() {}

    static synchronized void open(Path folder) {
        file = folder.resolve("sdk.properties");
        VALUES.clear();
        try {
            Optional<byte[]> stored = KeptFile.read(file, LARGEST_FILE);
            if (stored.isPresent())
                load(stored.get());
        } catch (IOException e) {
            Log.error("cannot read " + file + ": " + e);
        }
    }

    private static void load(byte[] stored) throws IOException {
        String fault = faultOf(stored);
        try {
            if (fault.isEmpty())
                VALUES.load(new ByteArrayInputStream(stored));
        } catch (IllegalArgumentException malformed) {
            VALUES.clear();
            fault = "it cannot be read: " + malformed.getMessage();
        }
        if (!fault.isEmpty())
            KeptFile.setAside(file, fault);
    }

    /**
     * Why the bytes are no settings that this class saved; empty when they are. A save writes printable ASCII alone,
     * since it escapes every other letter, and frames its lines with a first and a last that a cut loses. A file
     * from before the frame is taken as it is.
     */
    private static String faultOf(byte[] stored) {
        if (stored.length == 0)
            return "it is empty";
        for (byte letter : stored) {
            if ((letter < ' ' && letter != '\n' && letter != '\r' && letter != '\t' && letter != '\f') || letter > '~')
                return "it holds bytes that no settings file holds";
        }
        String text = new String(stored, StandardCharsets.US_ASCII);
        if (text.startsWith("#" + FIRST_LINE) && !text.endsWith(LAST_LINE))
            return "it is cut";
        return "";
    }

    public static boolean getBoolForKey(String key, boolean fallback) {
        return get(key, fallback, Boolean::valueOf);
    }

    public static int getIntegerForKey(String key, int fallback) {
        return get(key, fallback, Integer::valueOf);
    }

    public static float getFloatForKey(String key, float fallback) {
        return get(key, fallback, Float::valueOf);
    }

    public static double getDoubleForKey(String key, double fallback) {
        return get(key, fallback, Double::valueOf);
    }

    public static String getStringForKey(String key, String fallback) {
        return get(key, fallback, text -> text);
    }

    public static void setBoolForKey(String key, boolean value) {
        set(key, String.valueOf(value));
    }

    public static void setIntegerForKey(String key, int value) {
        set(key, String.valueOf(value));
    }

    public static void setFloatForKey(String key, float value) {
        set(key, String.valueOf(value));
    }

    public static void setDoubleForKey(String key, double value) {
        set(key, String.valueOf(value));
    }

    public static void setStringForKey(String key, String value) {
        set(key, value);
    }

    private static <T> T get(String key, T fallback, Function<String, T> parse) {
        String text = VALUES.getProperty(key);
        try {
            return text == null ? fallback : parse.apply(text);
        } catch (NumberFormatException ofAnotherType) {
            return fallback;
        }
    }

    /** A value that cannot be written lasts for this run, and goes to disk with the next that can. */
    private static synchronized void set(String key, String text) {
        boolean changed = !text.equals(VALUES.setProperty(key, text));
        if (changed && file != null)
            KeptFile.write(file, saved());
    }

    private static byte[] saved() {
        ByteArrayOutputStream text = new ByteArrayOutputStream();
        try {
            VALUES.store(text, FIRST_LINE);
        } catch (IOException inMemory) {
            throw new UncheckedIOException(inMemory); // A stream in memory does not fail.
        }
        text.writeBytes(LAST_LINE.getBytes(StandardCharsets.US_ASCII));
        return text.toByteArray();
    }
}
