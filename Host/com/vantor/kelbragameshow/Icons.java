package com.vantor.kelbragameshow;

import com.lumora.kelbra.desktop.Log;
import java.io.IOException;
import java.io.InputStream;
import java.net.URI;
import java.net.URLConnection;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.List;
import java.util.Map;
import java.util.Optional;
import java.util.UUID;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.TimeUnit;
import java.util.function.Consumer;

/**
 * Fetches apps' icons, over http or https only. One that does not come in time, or that is larger than an icon could
 * be, is replaced by a plain one.
 */
final class Icons {
    private record Size(long width, long height) {}

    private static final String PLAIN = "Sdk/app.png";
    private static final int PATIENCE_MILLISECONDS = 3000;
    // An icon has 10 KB and 128 pixels a side; a view shows it 184 pixels wide at the most.
    private static final int LARGEST_BYTES = 2 << 20;
    private static final int LARGEST_SIDE = 1024;
    private static final byte[] PNG_SIGNATURE = {(byte) 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    private static final int PNG_HEADER = 0x49484452; // "IHDR"
    private static final short JPEG_START = (short) 0xffd8;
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
                Optional<String> refusal = refusal(picture);
                refusal.ifPresent(reason -> Log.error("refused the icon from " + link + ": " + reason));
                return refusal.isPresent() ? PLAIN : save(link.toString(), picture);
            }
        } catch (IOException | IllegalArgumentException e) {
            Log.info("no icon from " + link + ": " + e);
            return PLAIN;
        }
    }

    /** Why no view may decode it, judged by its length and by the size that its header announces. */
    private static Optional<String> refusal(byte[] picture) {
        if (picture.length > LARGEST_BYTES)
            return Optional.of("it is over " + LARGEST_BYTES + " bytes");
        Optional<Size> size = announcedSize(ByteBuffer.wrap(picture));
        if (size.isEmpty())
            return Optional.of("it is neither a PNG nor a JPEG");
        Size announced = size.get();
        if (Math.max(announced.width(), announced.height()) <= LARGEST_SIDE)
            return Optional.empty();
        return Optional.of("it announces " + announced.width() + " x " + announced.height() + " pixels, over the "
            + LARGEST_SIDE + " a side that an icon may have");
    }

    /** What the header of a PNG or a JPEG says, read before anything decodes it. */
    private static Optional<Size> announcedSize(ByteBuffer picture) {
        if (picture.limit() >= PNG_SIGNATURE.length
            && picture.slice(0, PNG_SIGNATURE.length).equals(ByteBuffer.wrap(PNG_SIGNATURE)))
            return pngSize(picture);
        if (picture.limit() >= 2 && picture.getShort(0) == JPEG_START)
            return jpegSize(picture);
        return Optional.empty();
    }

    /** Its first chunk is the header: length, "IHDR", width, height. */
    private static Optional<Size> pngSize(ByteBuffer picture) {
        if (picture.limit() < 24 || picture.getInt(12) != PNG_HEADER)
            return Optional.empty();
        return Optional.of(
            new Size(Integer.toUnsignedLong(picture.getInt(16)), Integer.toUnsignedLong(picture.getInt(20))));
    }

    /** A run of segments, each a marker and a length; the start of a frame holds its height and width. */
    private static Optional<Size> jpegSize(ByteBuffer picture) {
        for (int at = 2; at + 9 <= picture.limit(); at += 2 + unsignedShort(picture, at + 2)) {
            int marker = unsignedShort(picture, at);
            if (marker >> 8 != 0xff)
                break;
            if (marker >= 0xffc0 && marker <= 0xffc2)
                return Optional.of(new Size(unsignedShort(picture, at + 7), unsignedShort(picture, at + 5)));
        }
        return Optional.empty();
    }

    private static int unsignedShort(ByteBuffer bytes, int at) {
        return Short.toUnsignedInt(bytes.getShort(at));
    }

    private static String save(String url, byte[] picture) throws IOException {
        Path folder = Files.createDirectories(TNHelper.filesDir().resolve("icons"));
        Path file = folder.resolve(UUID.nameUUIDFromBytes(url.getBytes(StandardCharsets.UTF_8)) + ".png");
        Files.move(
            Files.write(Files.createTempFile(folder, null, ".part"), picture), file, StandardCopyOption.ATOMIC_MOVE);
        FETCHED.put(url, file.toString());
        return file.toString();
    }
}
