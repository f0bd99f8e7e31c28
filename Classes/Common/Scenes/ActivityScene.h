// The frame that the day's activities share: how they open, the exit dialog, restart and share, and the ending that
// either returns to the handbook or unlocks the activity's entry there and goes on with the day.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Toolkit/Base/LayoutBacked.h"

/// The frame's steps, also for the activities and overlays that are no `ActivityScene`.
namespace activity {

using SceneFactory = std::function<engine::Ref<engine::Scene>()>;

/// The sticker ad's usual place on the screen.
constexpr int kStickerPosition = 4;

/// Shows the banner, and the sticker ad unless its placement is empty, and turns the music down.
void settleIn(const std::string& sticker = {}, int stickerPosition = kStickerPosition);
void hideBanner();
/// The same through the Java side's own call: it reports nothing, and leaves a transition banner armed.
void hideBannerPlainly();

void reportCompleted();
void reportQuit();

/// Unless the activity was started from the handbook: unlocks the entry (none for an empty title) and calls `advance`.
/// True when it did so, which means that the day goes on.
bool countForTheDay(const std::string& title, const std::function<void()>& advance = {});
/// Replaces the running scene with the handbook when the activity was started there, otherwise with the place, if any.
void leaveFor(const SceneFactory& place);

}  // namespace activity

struct ActivityInfo {
    /// Of its handbook entry.
    std::string title{};
    activity::SceneFactory restart{};
    /// Where next leads, outside the handbook.
    activity::SceneFactory place{};
    /// Where quitting leads, when that is somewhere else.
    activity::SceneFactory placeAfterQuitting{};
    std::string sticker{};
    int stickerPosition = activity::kStickerPosition;
    /// The nodes that the shared picture is drawn from, in order.
    std::vector<std::string> sharedNodes{"BgPanel"};
    /// Whether share sounds its button.
    bool shareSounds = true;
    bool quittingUnlocks = false;
    bool reportsQuitting = true;
    /// Whether next raises the day's progress (`advanceDay`) only once the place has taken the activity's place.
    bool advancesAfterLeaving = false;
};

/// Derive from `kb::LayoutBacked<YourScene, ActivityScene>`. The buttons of the layout's "CommonUILayer" and
/// "DisplayUILayer", where it has them, are wired to the callbacks below before `onFirstEntry`.
class ActivityScene : public kb::LayoutNode<VXIAPScene> {
protected:
    virtual ActivityInfo activityInfo() const = 0;

    void onEnter() override;
    virtual void onFirstEntry() {}
    /// A scene that was pushed over this one has gone.
    virtual void onReturn() {}

    /// The task is done: the display layer takes the place of the top bar and the banner.
    void showDisplay(void (*hideBanner)() = activity::hideBanner);

    /// Next was tapped, and the activity was not started from the handbook.
    virtual void advanceDay() {}
    /// The same for the exit dialog's quit.
    virtual void onQuit() {}

    virtual void backCallback();
    virtual void nextCallback();
    virtual void retryCallback();
    virtual void shareCallback(engine::Widget* sender);

    /// What next does after its sound and report: the handbook's entry and `advanceDay`, then the way out (or the
    /// way out before `advanceDay`, where the activity says so).
    void goOnWithTheDay();
    void restart();
    void quit();

private:
    void wireButtons();
};
