package com.lumora.kelbra.desktop;

import static com.lumora.kelbra.desktop.Device.localized;

import com.lumora.kelbra.desktop.View.Box;

/** The exit confirmation and the notices. Of each, one shows at a time. */
public final class Dialogs {
    private static final float WIDTH = 280;
    private static final float MIDDLE = WIDTH / 2;

    private static View exitDialog;
    private static View notice;

    private Dialogs() {}

    public static synchronized void confirmExit() {
        if (exitDialog != null && exitDialog.isOpen())
            return;
        View view = frame(310, localized("Leave the game?", "要离开游戏吗？", "ゲームを やめる？"));
        exitDialog = view.picture("Host/goodbye.png", new Box(MIDDLE, 135, 210, 140))
                         .button("exitLeave", "Host/leave.png", new Box(MIDDLE - 58, 252, 104, 56), Game::quit)
                         .button("exitStay", "Host/stay.png", new Box(MIDDLE + 58, 252, 104, 56), view::close)
                         .show();
    }

    /** The library's message box. */
    public static void showMessage(String text, String title) {
        showNotice(title, "Host/later.png", text, 66);
    }

    public static void showUnavailable() {
        showMessage(localized("This is not available on this computer.", "这台电脑上无法使用此功能。",
                        "この パソコンでは つかえません。"),
            localized("Sorry!", "抱歉！", "ごめんね！"));
    }

    public static void showPrivacy() {
        String text = localized(
            "Your progress, your pictures and a random device number are stored on this computer, in:\n%s\n\n"
                + "Nothing is sent anywhere unless a server address is set. That server then gets the device "
                + "number, country, language and version, the levels played, and the promotions shown or tapped.",
            "游戏进度、图片和一个随机设备编号保存在这台电脑上：\n%s\n\n"
                + "未设置服务器地址时不会发送任何内容。设置后，服务器会收到设备编号、国家、语言、版本、玩过的关卡，以及显示或点击过的推广。",
            "ゲームの進み具合、写真、ランダムな端末番号は、このパソコンに保存されます：\n%s\n\n"
                + "サーバーのアドレスを設定しない限り、何も送信しません。設定すると、端末番号、国、言語、バージョン、"
                + "遊んだレベル、表示またはタップした広告がそのサーバーに送られます。");
        showNotice(
            localized("Privacy", "隐私", "プライバシー"), "Host/privacy.png", text.formatted(Game.dataDir()), 200);
    }

    static synchronized void showNotice(String title, String picture, String text, float textHeight) {
        if (notice != null)
            notice.close();
        float height = 246 + textHeight;
        View view = frame(height, title);
        notice = view.picture(picture, new Box(MIDDLE, 110, 200, 96))
                     .text(text, 16, View.INK, new Box(MIDDLE, 164 + textHeight / 2, WIDTH - 48, textHeight))
                     .button("noticeOK", "Host/ok.png", new Box(MIDDLE, height - 48, 104, 48), view::close)
                     .show();
    }

    /** A dialog's panel with its title on a ribbon, 280 wide. */
    public static View frame(float height, String title) {
        return new View(WIDTH, height)
            .panel("Host/panel.png")
            .picture("Host/ribbon.png", new Box(MIDDLE, 24, 260, 50))
            .text(title, 20, 0xffffff, new Box(MIDDLE, 19, 196, 32));
    }
}
