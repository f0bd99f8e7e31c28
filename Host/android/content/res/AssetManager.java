package android.content.res;

import java.nio.file.Path;

/** The desktop's stand-in for the app package: a folder of baked files. */
public final class AssetManager {
    private final Path root;

    public AssetManager(Path root) {
        this.root = root.toAbsolutePath();
    }

    /** The folder; the native side reads packaged files straight from it. */
    public String getRoot() {
        return root.toString();
    }
}
