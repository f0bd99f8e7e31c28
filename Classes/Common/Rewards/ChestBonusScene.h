// The flying chest: a video opens it, and a second one doubles the prize. The end of each video pays the diamonds;
// this scene only shows and reports them.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Platform/Ads/QNADManager.h"

class ChestBonusSceneDelegate {
public:
    virtual ~ChestBonusSceneDelegate() = default;
    /// The scene has been popped. Not called when the player left without asking for the chest to open.
    virtual void ChestBonusSceneComplete(int prize) = 0;
};

class ChestBonusScene : public VXIAPScene {
public:
    /// Holds the chest's layer under tag 1.
    static engine::Ref<engine::Scene> scene();
    static engine::Ref<ChestBonusScene> create() { return engine::build<ChestBonusScene>(); }
    /// Pushes the scene, and stores the balance from which it tells what its videos paid.
    static void open(ChestBonusSceneDelegate* delegate, QNADManager::Tokens tokens = {});
    bool init() override;

    ChestBonusSceneDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ChestBonusSceneDelegate* delegate) { delegate_ = delegate; }
    const QNADManager::Tokens& getChestBonusTokens() const { return tokens_; }
    void setChestBonusTokens(QNADManager::Tokens tokens) { tokens_ = std::move(tokens); }

    void videoDismiss(int) override {}

private:
    /// Which video was asked for last.
    enum class Step { None, Open, Double };

    void makeMainLayer();
    void makeTopLayer();
    Node* addButton(const char* name, const char* picture, int zOrder, void (ChestBonusScene::*onClick)());
    engine::Sprite* addSign(const char* name, const char* picture);

    void onEnter() override;
    void play(const char* animation, const char* loop, std::function<void()> then);
    void offerToOpen();
    void newVideoDismissNext();
    void videoDismissNext(int result) override;
    void refreshChest();
    void showPrize();
    void showDoubledPrize();

    void watchVideo();
    void watchBtnClick();
    void doubleBtnClick();
    void claimBtnClick() { closeCallback(); }
    void closeCallback();

    engine::Ref<engine::Layer> mainLayer_;
    engine::Ref<engine::Layer> topLayer_;
    engine::Skeleton* chest_ = nullptr;
    Node* watchButton_ = nullptr;
    Node* doubleButton_ = nullptr;
    Node* claimButton_ = nullptr;
    engine::Sprite* firstSign_ = nullptr;
    engine::Sprite* secondSign_ = nullptr;
    ChestBonusSceneDelegate* delegate_ = nullptr;
    QNADManager::Tokens tokens_;
    Step step_ = Step::None;
    int gain_ = 0;
    int prize_ = 0;
};
