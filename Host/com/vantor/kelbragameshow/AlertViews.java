package com.vantor.kelbragameshow;

import com.lumora.kelbra.desktop.Dialogs;
import com.lumora.kelbra.desktop.View;
import com.lumora.kelbra.desktop.View.Box;
import java.util.List;
import java.util.function.Consumer;

/** The two forms of the current alert app: a pop-up, and a banner along the bottom of the window. */
public final class AlertViews {
    private record Alert(String icon, String name, String description) {}

    private static final Slot POPUP = new Slot();
    private static final Slot BANNER = new Slot();
    /** Counts the requests for the banner, so that one whose icon comes late yields to those after it. */
    private static int bannerRequest;

    private AlertViews() {}

    public static void showAlert(String placement) {
        withCurrentAlert(alert -> {
            KelbraGameShow.setAlertIsPresented(placement, true);
            POPUP.show(Dialogs.frame(310, View.bounded(alert.name))
                           .picture(alert.icon, new Box(140, 110, 92, 92))
                           .name(alert.description, 16, View.INK, new Box(140, 194, 232, 64))
                           .button("alertClose", Parts.CLOSE, new Box(94, 260, 52, 52),
                               POPUP.closeThen(KelbraGameShowResponder::didCloseAlert))
                           .button("alert", "Sdk/play.png", new Box(186, 260, 52, 52),
                               POPUP.closeThen(KelbraGameShow::setAlertIsClicked)));
        });
    }

    /** The scenes leave no room for it, so it belongs only under a view that dims the game. */
    static synchronized void showBanner(String placement) {
        int request = ++bannerRequest;
        withCurrentAlert(alert -> presentBanner(request, alert, placement));
    }

    private static synchronized void presentBanner(int request, Alert alert, String placement) {
        if (request != bannerRequest)
            return;
        KelbraGameShow.setBannerIsPresented(placement, false);
        BANNER.show(
            new View(312, 52)
                .pinnedAt(0.5f, 1)
                .panel(Parts.CARD)
                .picture(alert.icon, new Box(27, 25, 40, 40))
                .name(alert.name, 15, Parts.ACCENT, new Box(156, 15, 204, 20))
                .name(alert.description, 12, View.INK, new Box(156, 35, 204, 20))
                .button("banner", "", new Box(130, 26, 260, 52), BANNER.closeThen(KelbraGameShow::setBannerIsClicked))
                .button("bannerClose", Parts.CLOSE, new Box(286, 25, 40, 40), BANNER::close));
    }

    static synchronized void hideBanner() {
        ++bannerRequest;
        BANNER.close();
    }

    /** Nothing is shown when there is no app, or another has become current while its icon loaded. */
    private static void withCurrentAlert(Consumer<Alert> show) {
        if (!KelbraGameShow.hasAlert())
            return;
        int tag = KelbraGameShow.getKelbraAlertDataTag();
        Icons.load(List.of(KelbraGameShow.getKelbraAlertDataImageURL()), icons -> {
            Alert alert = new Alert(
                icons.get(0), KelbraGameShow.getKelbraAlertDataName(), KelbraGameShow.getKelbraAlertDataDescription());
            if (tag == KelbraGameShow.getKelbraAlertDataTag())
                show.accept(alert);
        });
    }
}
