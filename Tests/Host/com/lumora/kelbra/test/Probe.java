package com.lumora.kelbra.test;

import com.lumora.kelbra.desktop.Calls;
import com.lumora.kelbra.template.AppConfig;
import com.lumora.kelbra.template.PubShareService;
import com.lumora.kelbra.template.QNJni;
import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.stream.Collectors;

/** The native tests' hands and eyes on the Java side. */
public final class Probe {
    private static final StringBuffer CALLS = new StringBuffer();
    private static final Map<String, Object> ANSWERS = new ConcurrentHashMap<>();

    private Probe() {}

    static void load(String library) {
        System.load(library);
        Calls.setScript((method, arguments) -> {
            // Calls come from several threads: each line is appended whole.
            CALLS.append(method + arguments + '\n');
            return ANSWERS.get(method);
        });
    }

    static String takeCalls() {
        synchronized (CALLS) {
            String calls = CALLS.toString();
            CALLS.setLength(0);
            return calls;
        }
    }

    static void answer(String method, boolean answer) {
        ANSWERS.put(method, answer);
    }

    static void dismissVideoOnAnotherThread(int kind) throws InterruptedException {
        Thread thread = new Thread(() -> QNJni.videoDismiss(kind));
        thread.start();
        thread.join();
    }

    static void reportFriends() {
        QNJni.nativeFbGetFriendsDidFinish(
            new QNJni.Friend[] {new QNJni.Friend(true, "小美", "tablet"), null, new QNJni.Friend(false, "7", null)});
    }

    static String bridgeMethods() {
        return Arrays.stream(QNJni.class.getDeclaredMethods())
            .filter(method -> !Modifier.isNative(method.getModifiers()))
            .map(method -> method.getName() + "\n")
            .collect(Collectors.joining());
    }

    /** Calls every native method with zeros and nulls, and names those that fail. */
    static String brokenEntryPoints() {
        StringBuilder broken = new StringBuilder();
        for (Class<?> owner : List.of(QNJni.class, AppConfig.class, PubShareService.class)) {
            for (Method method : owner.getDeclaredMethods()) {
                try {
                    if (Modifier.isNative(method.getModifiers()))
                        method.invoke(null, zerosFor(method));
                } catch (ReflectiveOperationException e) {
                    broken.append(method.getName()).append(": ").append(e.getCause()).append('\n');
                }
            }
        }
        return broken.toString();
    }

    private static Object[] zerosFor(Method method) {
        return Arrays.stream(method.getParameterTypes())
            .map(type -> Array.get(Array.newInstance(type, 1), 0))
            .toArray();
    }
}
