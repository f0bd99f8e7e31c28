package com.vantor.kelbragameshow;

/** Counts what happens to the app's ads; equal events of one hour go up as one. */
public final class KelbraUserTrack {
    private KelbraUserTrack() {}

    public static native void start();

    public static native void traceAd(String countType, String adType, String platform);

    public static native void traceAdEcpm(
        String adType, String posType, String posId, String platform, String platformId, int count);
}
