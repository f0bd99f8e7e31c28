// The arcade's list of games, with the player's balance. It is pushed, and pops itself; the music waits meanwhile.
#pragma once

#include "MiniGames/Common/MiniGameBaseLayer.h"
#include "MiniGames/MiniGameScrollView.h"

class MiniGameImageLabelSprite;

class MiniGameMainPage : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
public:
    static engine::Ref<engine::Scene> scene();
    bool init() override;

    int numberOfCellInScrollView(MiniGameScrollView*) override { return static_cast<int>(gameIds_.size()); }
    int numberOfCellInARow(MiniGameScrollView*) override { return 2; }
    engine::Size sizeOfCellInScrollView(MiniGameScrollView*) override { return {152, 152}; }
    engine::Ref<engine::MenuItem> itemInScrollViewAtIndex(MiniGameScrollView*, int index) override;

protected:
    void onEnter() override;

private:
    void addBalanceBar();
    void reLoadMedeal();
    void selectCellInScrollItemMenuCallFunc(int gameId);
    void closeMainPage();
    void goBack();

    void showReward();
    void moveCoinToAim();
    void addCoinUpdate();
    void endReward();

    std::vector<int> gameIds_;
    std::vector<engine::MenuItem*> cells_;
    engine::Layer* top_ = nullptr;
    engine::MenuItem* closeButton_ = nullptr;
    MiniGameImageLabelSprite* balanceLabel_ = nullptr;
    /// The gem that shows the pay on the cell of the game just played, and the one that then flies to the balance.
    engine::WeakRef<engine::Sprite> cellGem_;
    engine::WeakRef<engine::Sprite> gem_;
    /// Where the gem flies, in the world.
    engine::Vec2 aim_;
    int shownBalance_ = 0;
    int countStep_ = 1;
    bool hasEntered_ = false;
};
