package com.lumora.kelbra.desktop;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.Optional;

/**
 * The Java side's files that outlive a run. Each is written whole and renamed over the old one, so a kill leaves the
 * old file or the new; one that is found damaged is renamed to a name that says so and never read again, with one
 * line, and its owner starts afresh. The library follows the same rule with the same names.
 */
public final class KeptFile {
    private static final String DAMAGED = ".damaged";

    private KeptFile() {}

    /** The bytes of a file of at most the limit; nothing when there is none. One that is over it is set aside. */
    public static Optional<byte[]> read(Path file, long limit) throws IOException {
        try {
            long size = Files.size(file);
            if (size <= limit)
                return Optional.of(Files.readAllBytes(file));
            setAside(file, size + " bytes, over the " + limit + " that a file of its kind may hold");
        } catch (NoSuchFileException missing) {
            // A first run.
        }
        return Optional.empty();
    }

    /**
     * Renames a damaged file to the first free name of "file.damaged", "file.damaged2", ..., never over an earlier
     * one, and says so in one line. Where it cannot be renamed it is deleted, so that it is not read again.
     */
    public static void setAside(Path file, String fault) {
        Log.error(file + " is set aside: " + fault);
        Path aside = file.resolveSibling(file.getFileName() + DAMAGED);
        for (int number = 2; Files.exists(aside); number++)
            aside = file.resolveSibling(file.getFileName() + DAMAGED + number);
        try {
            Files.move(file, aside, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException cannotMove) {
            try {
                Files.deleteIfExists(file);
            } catch (IOException cannotDelete) {
                Log.info("cannot remove " + file + ": " + cannotDelete);
            }
        }
    }

    /**
     * Replaces the file in one step: its bytes go to "file.part" beside it, reach the disk, and the draft is renamed.
     * One writer at a time for each file.
     */
    public static void write(Path file, byte[] bytes) throws IOException {
        Path draft = file.resolveSibling(file.getFileName() + ".part");
        try (FileChannel channel = FileChannel.open(
                 draft, StandardOpenOption.CREATE, StandardOpenOption.WRITE, StandardOpenOption.TRUNCATE_EXISTING)) {
            ByteBuffer rest = ByteBuffer.wrap(bytes);
            while (rest.hasRemaining()) channel.write(rest);
            channel.force(true);
            Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(draft);
        }
    }
}
