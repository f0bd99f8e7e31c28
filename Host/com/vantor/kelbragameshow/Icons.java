package com.vantor.kelbragameshow;

import com.lumora.kelbra.desktop.KeptFile;
import com.lumora.kelbra.desktop.Log;
import java.io.IOException;
import java.io.InputStream;
import java.net.URI;
import java.net.URLConnection;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.UUID;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.TimeUnit;
import java.util.function.Consumer;

/**
 * Fetches apps' icons, over http or https only. One that does not come in time, that is larger than an icon could be,
 * or that does not decode in full, is replaced by a plain one, and nothing of it is kept.
 */
final class Icons {
    private static final String PLAIN = "Sdk/app.png";
    private static final int PATIENCE_MILLISECONDS = 3000;
    // An icon has 10 KB and 128 pixels a side; a view shows it 184 pixels wide at the most.
    private static final int LARGEST_BYTES = 2 << 20;
    private static final int LARGEST_SIDE = 1024;
    private static final ExecutorService THREADS = Sdk.backgroundThreads(4);
    private static final Map<String, String> FETCHED = new ConcurrentHashMap<>();

    private Icons() {}

    /** Gives a picture file for each URL, on any thread. */
    static void load(List<String> urls, Consumer<List<String>> then) {
        List<CompletableFuture<String>> icons = urls.stream().map(Icons::icon).toList();
        CompletableFuture.allOf(icons.toArray(CompletableFuture<?>[] ::new))
            .thenRun(() -> then.accept(icons.stream().map(CompletableFuture::join).toList()));
    }

    private static CompletableFuture<String> icon(String url) {
        if (FETCHED.containsKey(url))
            return CompletableFuture.completedFuture(FETCHED.get(url));
        return CompletableFuture
            .supplyAsync(() -> Links.parse(url, "http", "https").map(Icons::fetch).orElse(PLAIN), THREADS)
            .completeOnTimeout(PLAIN, PATIENCE_MILLISECONDS, TimeUnit.MILLISECONDS);
    }

    // A URLConnection never follows a redirect into another scheme.
    private static String fetch(URI link) {
        try {
            URLConnection connection = link.toURL().openConnection();
            connection.setConnectTimeout(PATIENCE_MILLISECONDS);
            connection.setReadTimeout(PATIENCE_MILLISECONDS);
            try (InputStream body = connection.getInputStream()) {
                byte[] picture = body.readNBytes(LARGEST_BYTES + 1);
                String refusal = refusal(picture, LARGEST_BYTES, LARGEST_SIDE);
                if (refusal.isEmpty())
                    return save(link.toString(), picture);
                Log.error("refused the icon from " + link + ": " + refusal);
                return PLAIN;
            }
        } catch (IOException | IllegalArgumentException e) {
            Log.info("no icon from " + link + ": " + e);
            return PLAIN;
        }
    }

    /**
     * Why no view may show it, or "" when one may: the SDK's check of every picture from outside, which also reports a
     * refusal as a failed download.
     */
    private static native String refusal(byte[] picture, int largestBytes, int largestSide);

    /** The icons' folder; a file or a link in its place is set aside, once for all the threads that fetch. */
    private static synchronized Path folder() throws IOException {
        Path folder = TNHelper.filesDir().resolve("icons");
        if (Files.exists(folder, LinkOption.NOFOLLOW_LINKS) && !Files.isDirectory(folder, LinkOption.NOFOLLOW_LINKS))
            KeptFile.setAside(folder, Files.isSymbolicLink(folder) ? "it is a symbolic link" : "it is no folder");
        return Files.createDirectories(folder);
    }

    /** The file of a sound icon; the plain one where it cannot be kept, which leaves no draft behind. */
    private static String save(String url, byte[] picture) throws IOException {
        Path file = folder().resolve(UUID.nameUUIDFromBytes(url.getBytes(StandardCharsets.UTF_8)) + ".png");
        if (!KeptFile.write(file, picture))
            return PLAIN;
        FETCHED.put(url, file.toString());
        return file.toString();
    }
}
