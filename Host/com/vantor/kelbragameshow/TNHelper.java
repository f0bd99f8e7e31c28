package com.vantor.kelbragameshow;

import android.content.Context;
import com.lumora.kelbra.desktop.Device;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.nio.file.Path;
import java.util.Collections;

/** What the SDK asks about the device and the app. */
public final class TNHelper {
    public record Facts(String packageName, String version, String deviceId, String country, int width, int height) {}

    private static volatile Context context;
    private static volatile Facts facts = new Facts("", "", "", "", 0, 0);

    private TNHelper() {}

    static void init(Context appContext, Facts appFacts) {
        context = appContext;
        facts = appFacts;
    }

    static Path filesDir() {
        return context.getFilesDir();
    }

    /** Overrides the id of the facts. */
    public static native void setDeviceId(String id);

    public static String getDeviceId() {
        return facts.deviceId;
    }

    public static int getDeviceWidth() {
        return facts.width;
    }

    public static int getDeviceHeight() {
        return facts.height;
    }

    public static String getPackageName() {
        return facts.packageName;
    }

    public static String getAppVersion() {
        return facts.version;
    }

    public static String getCountry() {
        return facts.country;
    }

    public static String getLanguage() {
        return Device.languageCode();
    }

    public static String getWritablePath() {
        return context == null ? "" : filesDir().toString();
    }

    /** The promoted apps are made for phones. */
    public static boolean getAppIsInstalled(String packageName) {
        return false;
    }

    public static boolean getNetworkIsAvailable() {
        try {
            for (NetworkInterface card : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (card.isUp() && !card.isLoopback())
                    return true;
            }
            return false;
        } catch (SocketException noInterfaces) {
            return false;
        }
    }

    public static void openStoreURL(String packageName, String url) {
        Links.openAfterAsking(url);
    }

    public static String getLocalizedString(String key) {
        if (!key.equals("alert_description"))
            return "";
        return Device.localized(
            "Here is another game for you to try!", "这里还有一个游戏，来试试吧！", "こんな ゲームも あるよ！");
    }
}
