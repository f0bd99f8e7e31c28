package com.vantor.kelbragameshow;

import static com.lumora.kelbra.desktop.Device.localized;

import com.lumora.kelbra.desktop.Dialogs;
import com.lumora.kelbra.desktop.Log;
import com.lumora.kelbra.desktop.View;
import com.lumora.kelbra.desktop.View.Box;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URI;
import java.net.URISyntaxException;
import java.util.List;
import java.util.Locale;
import java.util.Optional;

/** Addresses from the server. They may have come over plain HTTP, so none is trusted. */
final class Links {
    private static final Slot QUESTION = new Slot();

    private Links() {}

    static Optional<URI> parse(String url, String... allowedSchemes) {
        try {
            URI link = new URI(url);
            String scheme = String.valueOf(link.getScheme()).toLowerCase(Locale.ROOT);
            return Optional.of(link).filter(any -> List.of(allowedSchemes).contains(scheme));
        } catch (URISyntaxException e) {
            return Optional.empty();
        }
    }

    static void openAfterAsking(String url) {
        parse(url, "http", "https", "market")
            .ifPresentOrElse(Links::ask, () -> Log.error("refused a store link that is not http, https or market"));
    }

    private static void ask(URI link) {
        String question = localized("Open this page outside the game?", "要在游戏之外打开这个页面吗？",
            "ゲームの そとで この ページを ひらきますか？");
        QUESTION.show(Dialogs.frame(330, localized("Ask a grown-up", "请问问大人", "おうちの ひとに きいてね"))
                          .picture("Sdk/grown_up.png", new Box(140, 108, 200, 96))
                          .text(question, 16, View.INK, new Box(140, 180, 232, 44))
                          .text(link.toASCIIString(), 12, Parts.ACCENT, new Box(140, 226, 232, 44))
                          .button("storeCancel", Parts.CLOSE, new Box(94, 280, 52, 52), QUESTION::close)
                          .button("storeOpen", "Kit/button_ok.png", new Box(186, 280, 52, 52),
                              QUESTION.closeThen(() -> open(link))));
    }

    private static void open(URI link) {
        try {
            new ProcessBuilder("xdg-open", link.toASCIIString())
                .redirectOutput(Redirect.DISCARD)
                .redirectError(Redirect.DISCARD)
                .start();
        } catch (IOException noBrowser) {
            Dialogs.showUnavailable();
        }
    }
}
