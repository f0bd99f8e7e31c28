package com.vantor.kelbragameshow;

import com.lumora.kelbra.desktop.Log;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Properties;
import java.util.function.Function;

/**
 * The SDK's settings. Each is on disk when its setter returns; any text may be a key, and numbers come back exactly.
 */
public final class TNUserDefault {
    private static final Properties VALUES = new Properties();
    private static Path file;

    private TNUserDefault() {}

    static synchronized void open(Path folder) {
        file = folder.resolve("sdk.properties");
        VALUES.clear();
        if (!Files.exists(file))
            return;
        try (InputStream stored = Files.newInputStream(file)) {
            VALUES.load(stored);
        } catch (IOException | IllegalArgumentException e) {
            Log.error("cannot read " + file + ": " + e);
        }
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

    private static synchronized void set(String key, String text) {
        boolean changed = !text.equals(VALUES.setProperty(key, text));
        try {
            if (changed && file != null)
                save();
        } catch (IOException e) {
            Log.error("cannot write " + file + ": " + e);
        }
    }

    private static void save() throws IOException {
        Path draft = Path.of(file + ".part");
        try (FileOutputStream out = new FileOutputStream(draft.toFile())) {
            VALUES.store(out, null);
            out.getFD().sync();
        }
        Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
    }
}
