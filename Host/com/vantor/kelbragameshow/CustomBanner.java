package com.vantor.kelbragameshow;

import com.lumora.kelbra.template.AppConfig;

/** The custom cross banner, from the configuration store's list. */
public final class CustomBanner {
    private static final Slot SLOT = new Slot();

    private CustomBanner() {}

    public static boolean isReady() {
        return AppConfig.getIsLocalCBInterstititial() && AppConfig.getCustomCBDataTheId() != -1;
    }

    public static void show() {
        if (!isReady())
            return;
        String picture = AppConfig.getCustomCBDataLocalImagePath();
        String storeURL = AppConfig.getCustomCBDataStoreURL();
        AppConfig.setCurrentCustomCBShowed();
        SLOT.show(Parts.poster(SLOT, "customBanner", picture, 170, () -> Links.openAfterAsking(storeURL), () -> {}));
    }
}
