package com.lumora.kelbra.desktop;

/** Who the app is. */
public final class App {
    public static final String NAME = "Kelbra Town";
    public static final String PACKAGE = "com.lumora.kelbra.town";
    public static final String VERSION = "1.0.0";

    private App() {}
}
