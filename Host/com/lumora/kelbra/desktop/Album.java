package com.lumora.kelbra.desktop;

import static com.lumora.kelbra.desktop.Device.localized;

import java.io.IOException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The desktop's album and share sheet: the user's pictures folder. */
public final class Album {
    private static final Pattern PICTURES_SETTING = Pattern.compile("(?m)^XDG_PICTURES_DIR=\"(.+)\"");

    private Album() {}

    /** Copies the picture there, never over an earlier one, and tells the player where it is. */
    public static void save(String path) {
        try {
            Path copy = copyInto(picturesFolder(), Path.of(path == null ? "" : path));
            Dialogs.showNotice(
                localized("Saved!", "已保存！", "ほぞんしたよ！"), "Host/saved.png", shortName(copy), 56);
        } catch (IOException | InvalidPathException e) {
            Log.error("cannot save " + path + " to the pictures folder: " + e);
            Dialogs.showMessage(
                localized("The picture could not be saved.", "无法保存图片。", "しゃしんを ほぞんできませんでした。"),
                localized("Sorry!", "抱歉！", "ごめんね！"));
        }
    }

    private static Path copyInto(Path folder, Path picture) throws IOException {
        if (!Files.isRegularFile(picture))
            throw new IOException("no such picture");
        Files.createDirectories(folder);
        String extension = picture.toString().endsWith(".png") ? ".png" : ".jpg";
        // Whole or not at all: the copy is made beside, under a hidden name, and renamed to the first free one.
        Path draft = folder.resolve("." + App.NAME + extension + ".part");
        try {
            Files.copy(picture, draft, StandardCopyOption.REPLACE_EXISTING);
            for (int number = 1;; ++number) {
                try {
                    return Files.move(draft, folder.resolve(App.NAME + " " + number + extension));
                } catch (FileAlreadyExistsException taken) {
                    continue;
                }
            }
        } finally {
            Files.deleteIfExists(draft);
        }
    }

    private static Path picturesFolder() throws IOException {
        String home = home();
        Path settings = Path.of(variable("XDG_CONFIG_HOME", home + "/.config"), "user-dirs.dirs");
        Matcher setting = PICTURES_SETTING.matcher(Files.isReadable(settings) ? Files.readString(settings) : "");
        return setting.find() ? Path.of(setting.group(1).replace("$HOME", home)) : Path.of(home, "Pictures");
    }

    /** As the user knows the place: "~/Pictures/..." where it lies in the home folder. */
    private static String shortName(Path file) {
        Path home = Path.of(home());
        return file.startsWith(home) ? "~/" + home.relativize(file) : file.toString();
    }

    private static String home() {
        return variable("HOME", System.getProperty("user.home"));
    }

    private static String variable(String name, String fallback) {
        String value = System.getenv(name);
        return value == null || value.isEmpty() ? fallback : value;
    }
}
