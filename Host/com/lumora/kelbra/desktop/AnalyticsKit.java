package com.lumora.kelbra.desktop;

/** The desktop's game-analytics kit: it writes to the log, and sends nothing. */
public final class AnalyticsKit {
    private AnalyticsKit() {}

    public static void onStart(String appId, String channel) {
        Calls.accept("onStart", appId, channel);
    }

    public static void setLevel(String account, int level) {
        Calls.accept("setLevel", account, level);
    }

    public static void setGameServer(String account, String server) {
        Calls.accept("setGameServer", account, server);
    }

    public static void onMissionBegin(String id) {
        Calls.accept("onMissionBegin", id);
    }

    public static void onMissionCompleted(String id) {
        Calls.accept("onMissionCompleted", id);
    }

    public static void onMissionFailed(String id, String cause) {
        Calls.accept("onMissionFailed", id, cause);
    }

    public static void onItemUse(String item, int count) {
        Calls.accept("onItemUse", item, count);
    }

    public static void onEvent(String name, String parametersAsJson) {
        Calls.accept("onEvent", name, parametersAsJson);
    }
}
