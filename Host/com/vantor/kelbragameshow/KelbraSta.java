package com.vantor.kelbragameshow;

/** Game analytics. Call {@link #start} once in a process; events before it are dropped. */
public final class KelbraSta {
    private KelbraSta() {}

    public static native String getStaAppVersion();

    public static native void start(String appId);

    public static native boolean shouldTrackAD();

    public static native int getAppOpenTimes();

    public static native void setIsPay(boolean pay);

    public static native void onPay(float amount);

    public static native String getToken(int placement, int level);

    public static native void onAdShow(String token);

    public static native void onAdClick(String token);

    public static native boolean onShowBanner(String token, boolean secondSlot);

    public static native boolean onBannerLoaded(String token, boolean secondSlot);

    public static native void onBannerFailToLoad(String token, boolean secondSlot);

    public static native void onHideBanner(boolean secondSlot);

    public static native void onShowUI(int placement, int level);

    public static native void onClickUI(int placement, int level);

    public static native void onPage(String page);

    public static native void onConsume(int kind, float amount, int level);

    public static native void onPlayLevel(int level);

    public static native void onLevelEnd(int level, boolean passed);

    public static native void onFBLogin();

    public static native void onFBLogout();

    public static native void onFBSpread(String version);

    public static native void onFBSendGives();

    public static native void onFBInvites();
}
