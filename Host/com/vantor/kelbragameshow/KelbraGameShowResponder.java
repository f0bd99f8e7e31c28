package com.vantor.kelbragameshow;

import com.lumora.kelbra.desktop.Calls;

/** Hears the reports of cross-promotion, on any thread. The desktop allows every display, and logs the rest. */
public final class KelbraGameShowResponder {
    private KelbraGameShowResponder() {}

    // clang-format off
    public static boolean shouldDisplayInterstitial() { return Calls.answer(true, "shouldDisplayInterstitial"); }
    public static boolean shouldDisplayStartInterstitial() { return Calls.answer(true, "shouldDisplayStartInterstitial"); }
    public static void didDisplayInterstitial(String placement) { Calls.accept("didDisplayInterstitial", placement); }
    public static void didClickInterstitial(String placement) { Calls.accept("didClickInterstitial", placement); }
    public static void didFailedToShowInterstitial(String placement) { Calls.accept("didFailedToShowInterstitial", placement); }
    public static void didDisplayStartInterstitial(String placement) { Calls.accept("didDisplayStartInterstitial", placement); }
    public static void didClickStartInterstitial(String placement) { Calls.accept("didClickStartInterstitial", placement); }
    public static void didDisplayStickee(String placement) { Calls.accept("didDisplayStickee", placement); }
    public static void didClickStickee(String placement) { Calls.accept("didClickStickee", placement); }
    public static void didDisplayAlert(String placement) { Calls.accept("didDisplayAlert", placement); }
    public static void didClickAlert(String placement) { Calls.accept("didClickAlert", placement); }
    public static void didDisplayBanner(String placement) { Calls.accept("didDisplayBanner", placement); }
    public static void didClickBanner(String placement) { Calls.accept("didClickBanner", placement); }
    public static void didDisplayMore(String placement) { Calls.accept("didDisplayMore", placement); }
    public static void didClickMore(String placement) { Calls.accept("didClickMore", placement); }
    public static void didCloseInterstitial() { Calls.accept("didCloseInterstitial"); }
    public static void didCloseStartInterstitial() { Calls.accept("didCloseStartInterstitial"); }
    public static void didCloseStickee() { Calls.accept("didCloseStickee"); }
    public static void didCacheAlertData() { Calls.accept("didCacheAlertData"); }
    public static void didCloseAlert() { Calls.accept("didCloseAlert"); }
    public static void didCloseMore() { Calls.accept("didCloseMore"); }
    public static void didReciveError(String event, String what, String reason) { Calls.accept("didReciveError", event, what, reason); }
    public static void didReciveWebRespondTimeTrack(String event, String country, String value) { Calls.accept("didReciveWebRespondTimeTrack", event, country, value); }
    // clang-format on
}
