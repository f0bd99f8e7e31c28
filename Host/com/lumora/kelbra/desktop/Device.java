package com.lumora.kelbra.desktop;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.time.ZonedDateTime;
import java.util.Locale;
import java.util.Optional;
import java.util.UUID;
import java.util.regex.Pattern;

/** What the desktop says about itself. Nothing in it identifies the machine or its user. */
public final class Device {
    public static final String NAME = "Desktop";

    private static volatile String language = Locale.getDefault().getLanguage();
    private static String id;
    /** What the file holds, but for a line end. */
    private static final Pattern ID = Pattern.compile("\\p{XDigit}{8}(-\\p{XDigit}{4}){3}-\\p{XDigit}{12}");
    private static final long LONGEST_ID_FILE = 1024;

    private Device() {}

    public static String languageCode() {
        return language;
    }

    public static void setLanguageCode(String code) {
        language = code;
    }

    /** The text for the player's language. */
    public static String localized(String english, String chinese, String japanese) {
        return language.equals("zh") ? chinese : language.equals("ja") ? japanese : english;
    }

    public static String countryCode() {
        return Locale.getDefault().getCountry();
    }

    public static int zoneOffsetSeconds() {
        return ZonedDateTime.now().getOffset().getTotalSeconds();
    }

    /** Random, and kept with the saved data. */
    public static synchronized String id() {
        if (id == null)
            id = loadOrMakeId(Path.of(Game.dataDir(), "device-id"));
        return id;
    }

    private static String loadOrMakeId(Path file) {
        try {
            Optional<byte[]> stored = KeptFile.read(file, LONGEST_ID_FILE);
            if (stored.isEmpty())
                return store(UUID.randomUUID().toString(), file);
            String text = new String(stored.get(), StandardCharsets.ISO_8859_1).strip();
            if (ID.matcher(text).matches())
                return UUID.fromString(text).toString();
            KeptFile.setAside(file, text.isEmpty() ? "it is empty" : "it holds no device id");
        } catch (IOException unreadable) {
            Log.info("cannot read " + file + ": " + unreadable);
        }
        return store(UUID.randomUUID().toString(), file);
    }

    /** One that cannot be written lasts for this run only. */
    private static String store(String newId, Path file) {
        KeptFile.write(file, (newId + "\n").getBytes(StandardCharsets.US_ASCII));
        return newId;
    }
}
