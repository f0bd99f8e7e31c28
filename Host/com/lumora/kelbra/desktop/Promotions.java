package com.lumora.kelbra.desktop;

import com.vantor.kelbragameshow.AlertViews;
import com.vantor.kelbragameshow.CustomBanner;
import com.vantor.kelbragameshow.KelbraGameShow;
import com.vantor.kelbragameshow.Sdk;

/** Fills the game's ad places with the maker's own promotions. With no server there are none, and nothing shows. */
public final class Promotions {
    private Promotions() {}

    public static boolean hasInterstitial() {
        return KelbraGameShow.hasInterstitial() || CustomBanner.isReady() || KelbraGameShow.hasAlert();
    }

    /** The first that is ready of the interstitial, a custom banner and the alert. */
    public static void showInterstitial() {
        if (KelbraGameShow.hasInterstitial()) {
            KelbraGameShow.showInterstitial("");
        } else if (CustomBanner.isReady()) {
            CustomBanner.show();
        } else {
            AlertViews.showAlert("");
        }
    }

    public static void showSticker(boolean show, int corner) {
        if (!Sdk.hasPromotion())
            return;
        if (show) {
            KelbraGameShow.showStickeeNative(corner, "");
        } else {
            KelbraGameShow.hideStickee();
        }
    }
}
