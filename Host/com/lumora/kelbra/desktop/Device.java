package com.lumora.kelbra.desktop;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.ZonedDateTime;
import java.util.Locale;
import java.util.UUID;

/** What the desktop says about itself. Nothing in it identifies the machine or its user. */
public final class Device {
    public static final String NAME = "Desktop";

    private static volatile String language = Locale.getDefault().getLanguage();
    private static String id;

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
            return UUID.fromString(Files.readString(file).strip()).toString();
        } catch (IOException | IllegalArgumentException missingOrDamaged) {
            return store(UUID.randomUUID().toString(), file);
        }
    }

    private static String store(String newId, Path file) {
        try {
            Files.writeString(file, newId + "\n");
        } catch (IOException e) {
            Log.info("the device id lasts for this run only: " + e);
        }
        return newId;
    }
}
