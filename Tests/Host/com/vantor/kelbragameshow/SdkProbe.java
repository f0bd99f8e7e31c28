package com.vantor.kelbragameshow;

import android.content.Context;
import java.nio.file.Path;

/** Sets the SDK up for its native tests. */
final class SdkProbe {
    private SdkProbe() {}

    static void setContext(String assets, String files, String country) {
        Sdk.setContext(new Context(Path.of(assets), Path.of(files)),
            new TNHelper.Facts("demo.app", "1.2.3", "d1", country, 540, 960));
    }

    static String echo(String text) {
        return text;
    }

    static String loneSurrogate() {
        return "a\ud800";
    }
}
