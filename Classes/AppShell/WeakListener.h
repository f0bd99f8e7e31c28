// The application's timers, which belong to no scene: the home-screen shortcut check and the refresh after a return.
#pragma once

struct CustomCBData;

/// Offer to add the game to the home screen.
inline constexpr const char* kOfferShortcutEvent = "INSTALL_SHORTCUT_ADD_TO_SCREEN";
inline constexpr const char* kShowShortcutButtonEvent = "INSTALL_SHORTCUT_SHOW_TO_SCREEN";
inline constexpr const char* kHideShortcutButtonEvent = "INSTALL_SHORTCUT_HIDE_TO_SCREEN";

class WeakListener {
public:
    ~WeakListener();

    /// Counts a check a moment from now. The 3rd, 13th and 23rd offer the shortcut; after 30 they do nothing.
    void checkAndShowAddToShortcut();
    void refreshSoon();
    static bool checkAppIsInstall(const CustomCBData& banner);

private:
    static void doCheckAndShowAddToShortcut();
    static void doRefreshConfig();
    static void doRefreshAnayticsUserInfo();
};
