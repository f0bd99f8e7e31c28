// Receives the Java side's results on the game's thread: pays what a video or a partner earned, and tells the scenes.
#pragma once

#include <string>

/// Its payload is the int number of diamonds that were paid, 0 for an unlock.
inline constexpr const char* kWatchVideoFinishedEvent = "kWatchVideoFinishedEvent";
/// Its payload is the int amount.
inline constexpr const char* kReceivedRewardFromBee7Event = "kReceivedRewardFromBee7Event";

class JSBCommonFunctions {
public:
    /// How a video ended. Any other kind earns nothing.
    enum VideoEnd { kVideoFinished = 1, kVideoSkipped = 2 };

    /// What the running reward request asked a video for, as far as paying it goes.
    enum class VideoReward { Nothing, Diamonds, Unlock };

    /// The game's side of a reward: what the running request is for, and the diamond balance. Progress installs one
    /// at load time; without one, nothing is paid.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual VideoReward videoReward() const = 0;
        /// False when nothing was added.
        virtual bool addDiamonds(int diamonds) = 0;
    };

    static JSBCommonFunctions* getInstance();
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

    bool getMopubBanner() const { return mopubBanner_; }
    void setMopubBanner(bool shown) { mopubBanner_ = shown; }

    /// Grants the reward of the running request; the event follows a moment later, whatever scene runs by then.
    void videoDismiss(int kind);
    void receivedRewardFromBee7(int diamonds) { pay(diamonds); }
    void miniGameIncreaseDiamonds(int diamonds) { pay(diamonds); }
    void didCloseRewardFromBee7(int amount);

    // Hooks that this game does not use.
    std::string newSGUID(const char*) { return ""; }
    void addTapjoyCurrency(int) {}
    void changeTotalMoneyFromTJ(int) {}
    void gameOverCallBack(int, int) {}
    void photoIsPickedWithData(const std::string&) {}

private:
    void pay(int diamonds);
    void announce(int diamonds);

    Delegate* delegate_ = nullptr;
    bool mopubBanner_ = false;
};
