package com.lumora.kelbra.template;

/** Where an offer wall reports its balance. */
public final class PubShareService {
    private PubShareService() {}

    public static native void changeTotalMoney(int amount);
}
