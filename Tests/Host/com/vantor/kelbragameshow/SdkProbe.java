package com.vantor.kelbragameshow;

import android.content.Context;
import java.nio.file.Path;

/** Sets the SDK up for its native tests. */
final class SdkProbe {
    private SdkProbe() {}

    private static Context context;

    static void setContext(String assets, String files, String country) {
        context = new Context(Path.of(assets), Path.of(files));
        Sdk.setContext(context, facts(country));
    }

    /** As when the device moves to another country. */
    static void setCountry(String country) {
        TNHelper.init(context, facts(country));
    }

    private static TNHelper.Facts facts(String country) {
        return new TNHelper.Facts("demo.app", "1.2.3", "d1", country, 540, 960);
    }

    static String echo(String text) {
        return text;
    }

    static String loneSurrogate() {
        return "a\ud800";
    }
}
