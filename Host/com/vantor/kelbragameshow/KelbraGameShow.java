package com.vantor.kelbragameshow;

import android.content.Context;
import android.content.res.AssetManager;
import com.lumora.kelbra.desktop.Calls;

/** Cross-promotion. {@link Sdk} starts it, and {@link KelbraGameShowResponder} hears what happens. */
public final class KelbraGameShow {
    private KelbraGameShow() {}

    static native void nativeSetContext(Context context, AssetManager assets);

    /** One tick. The thread that calls it is the SDK main thread. */
    static native void nativeMainLoop();

    static native void nativeOnPause();

    static native void nativeOnResume();

    public static native boolean start();

    public static native void cacheAppConfig();

    public static native void willShowInterstitlal();

    public static native void cacheInterstitial();

    public static native boolean hasInterstitial();

    public static native void showInterstitial(String placement);

    public static native boolean isStartInterstitialShowed();

    public static native void enableStartInterstitialFirstStart();

    public static native void showStartInterstitial(String placement);

    public static native void cacheStickee();

    public static native void showStickeeNative(int position, String placement);

    public static native void hideStickee();

    public static native boolean getStickeeIsShowing();

    public static native void cacheAlert();

    public static native boolean hasAlert();

    public static native int getKelbraAlertDataTag();

    public static native String getKelbraAlertDataPackage();

    public static native String getKelbraAlertDataImageURL();

    public static native String getKelbraAlertDataStoreURL();

    public static native String getKelbraAlertDataName();

    public static native String getKelbraAlertDataDescription();

    public static native void setAlertIsPresented(String placement, boolean consume);

    public static native void setAlertIsClicked();

    public static native void setBannerIsPresented(String placement, boolean consume);

    public static native void setBannerIsClicked();

    public static native void cacheMore();

    public static native boolean hasMore();

    public static native void showMore(String placement);

    /** Called by the library when the app may go on after {@link #showStartInterstitial}. */
    private static void showStartInterstitialFinishedCallback() {
        Calls.accept("showStartInterstitialFinishedCallback");
    }
}
