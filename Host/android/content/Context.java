package android.content;

import android.content.res.AssetManager;
import java.nio.file.Path;

/** The desktop's stand-in for the app's context: where its classes, its packaged files and its saved files are. */
public final class Context {
    private final AssetManager assets;
    private final Path filesDir;

    public Context(Path assetsDir, Path filesDir) {
        this.assets = new AssetManager(assetsDir);
        this.filesDir = filesDir.toAbsolutePath();
    }

    public ClassLoader getClassLoader() {
        return Context.class.getClassLoader();
    }

    public AssetManager getAssets() {
        return assets;
    }

    public Path getFilesDir() {
        return filesDir;
    }
}
