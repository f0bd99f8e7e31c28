// The layer at the root of nearly every scene. While it runs it turns a finished video into its reward and offers
// the home-screen shortcut. A class that overrides `init`, `onEnter` or `onExit` calls this one's first.
#pragma once

#include "AppShell/Scenes/VXKeyPadScence.h"
#include "Common/Scenes/MiniGamePurchaseFinishedDelegate.h"

namespace PictorDraw {
class CPPopLayer;
}

/// What partners and videos can report to a scene.
class VXIAPDelegate {
public:
    virtual ~VXIAPDelegate() = default;
    virtual void receivedRewardFromBee7(int coins) = 0;
    virtual void didCloseRewardFromBee7(int coins) = 0;
    virtual void changeTotalMoneyFromTJ(int amount) = 0;
    virtual void videoDismiss(int type) = 0;
    virtual void receivedRewardFromWebGameSuccessorFail(bool succeeded, int coins) = 0;
};

/// The scene that was last made or entered; null once that is gone.
inline VXIAPDelegate* gCurIAP = nullptr;

class VXIAPScene : public VXKeyPadScence, public VXIAPDelegate, public MiniGamePurchaseFinishedDelegate {
public:
    ~VXIAPScene() override;
    bool init() override;

    void receivedRewardFromBee7(int coins) override;
    void didCloseRewardFromBee7(int coins) override;
    void changeTotalMoneyFromTJ(int) override {}
    void videoDismiss(int type) override;
    /// Pays the coins whether or not the web game succeeded.
    void receivedRewardFromWebGameSuccessorFail(bool succeeded, int coins) override;
    void purchaseFinished(engine::Node*) override {}

    virtual void showMoregamesLayer();
    void addAdBarLayer();
    void closeDailyBonus();
    /// The number's digits as pictures, centred on the node; empty for a number that is not positive.
    static engine::Ref<engine::Node> creatPicNum(int number);

protected:
    void onEnter() override;
    void onExit() override;

    /// A video that was to unlock something of this scene has ended.
    virtual void videoUnlockToolBegan() {}
    virtual void didCloseRewardFromBee7Next(int /*coins*/) {}
    virtual void receivedRewardFromWebGameNext(int /*succeeded*/, int /*coins*/) {}
    virtual void interstitialAdDismiss() {}
    virtual void videoDismissNext(int type);
    virtual void popLayerClose();
    /// Opens the offer to add the game to the home screen, unless it shows.
    void showAddToShortcut();

    /// The banner's height when the scene was made.
    float adHeight() const { return adHeight_; }

private:
    using Popup = engine::WeakRef<PictorDraw::CPPopLayer>;

    void onWatchVideoFinishedEvent();
    void willShowAddToShortcut();
    void addToShortcut();
    void closeAddToShortcut();
    Popup showPopup(const engine::Ref<engine::Node>& content);
    std::function<void()> whileAlive(void (VXIAPScene::*operation)());

    engine::Subscription videoFinishedListener_;
    engine::Subscription shortcutListener_;
    Popup shortcutPopup_;
    Popup videoPopup_;
    engine::Ref<engine::Layer> adBarLayer_;
    float adHeight_ = 0;
};

inline bool KBGetVXIAPSceneUsingAdBarLayer() {
    return true;
}

inline void KBSetVXIAPSceneUsingAdBarLayer(bool) {}
