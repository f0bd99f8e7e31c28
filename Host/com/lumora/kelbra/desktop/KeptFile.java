package com.lumora.kelbra.desktop;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.Optional;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The Java side's files that outlive a run. Each is written whole and renamed over the old one, so a kill leaves the
 * old file or the new; one that is found damaged, or that is no regular file at all, is renamed to a name that says so
 * and never read again, with one line, and its owner starts afresh. A link is never followed. The library follows the
 * same rule with the same names.
 */
public final class KeptFile {
    private static final String DAMAGED = ".damaged";
    /** The files that could not be written, until they are written again. */
    private static final Set<Path> UNWRITABLE = ConcurrentHashMap.newKeySet();

    private KeptFile() {}

    /** The bytes of a file of at most the limit; nothing when there is none. One that is over it is set aside. */
    public static Optional<byte[]> read(Path file, long limit) throws IOException {
        if (setAsideOtherKind(file))
            return Optional.empty();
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
        for (int number = 2; Files.exists(aside, LinkOption.NOFOLLOW_LINKS); number++)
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
     * The check of a kept file before it is opened or written: anything in its place that is no regular file (a
     * folder, a link, any other kind) is set aside with one line that says what it is. A link is moved itself, and
     * what it points to stays untouched. True when something was set aside.
     */
    public static boolean setAsideOtherKind(Path file) {
        String fault = kindFault(file);
        if (!fault.isEmpty())
            setAside(file, fault);
        return !fault.isEmpty();
    }

    /** Empty for a regular file or for nothing, else what lies there. */
    private static String kindFault(Path file) {
        try {
            BasicFileAttributes kind = Files.readAttributes(file, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS);
            if (kind.isRegularFile())
                return "";
            if (kind.isSymbolicLink())
                return "it is a symbolic link";
            return kind.isDirectory() ? "it is a folder" : "it is no regular file";
        } catch (IOException nothingThere) {
            return "";
        }
    }

    /**
     * Replaces the file in one step: its bytes go to "file.part" beside it, reach the disk, and the draft is renamed.
     * One writer at a time for each file. False when it could not be written, which leaves the old file and no draft,
     * and costs one line until the file is written again, which costs one more.
     */
    public static boolean write(Path file, byte[] bytes) {
        try {
            writeWhole(file, bytes);
        } catch (IOException e) {
            if (UNWRITABLE.add(file))
                Log.error(
                    "cannot write " + file + ": " + problem(e) + "; what it holds lasts for this run until it can be");
            return false;
        }
        if (UNWRITABLE.remove(file))
            Log.warning(file + " can be written again");
        return true;
    }

    /** In the system's words, as the library says it. */
    private static String problem(IOException e) {
        if (e instanceof AccessDeniedException)
            return "Permission denied";
        if (e instanceof FileSystemException failure && failure.getReason() != null)
            return failure.getReason();
        return e.getMessage() != null ? e.getMessage() : e.getClass().getSimpleName();
    }

    private static void writeWhole(Path file, byte[] bytes) throws IOException {
        setAsideOtherKind(file);
        Path draft = file.resolveSibling(file.getFileName() + ".part");
        // A draft that a kill left is begun again; a link or a folder in its place is set aside, never written through.
        if (!setAsideOtherKind(draft))
            Files.deleteIfExists(draft);
        try {
            try (FileChannel channel = FileChannel.open(
                     draft, StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE, LinkOption.NOFOLLOW_LINKS)) {
                ByteBuffer rest = ByteBuffer.wrap(bytes);
                while (rest.hasRemaining()) channel.write(rest);
                channel.force(true);
            }
            Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(draft);
        }
    }
}
