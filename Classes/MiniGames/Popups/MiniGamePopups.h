// Pop-ups for selling and winning things through the arcade. No screen opens them at present.
#pragma once

#include "Common/Scenes/MiniGamePurchaseFinishedDelegate.h"
#include "MiniGames/Common/MiniGameBaseLayer.h"
#include "MiniGames/MiniGamePropInfo.h"

/// Unlocks something for a price, or leads to the list of games to earn it.
class MiniGamePurchasePopLayer : public engine::Layer {
public:
    /// A node for the opener to add over itself. The delegate may be null.
    static engine::Ref<engine::Scene> scene(int price, MiniGamePurchaseFinishedDelegate* delegate);

private:
    void addAmounts(engine::Node* plate);
    void addButtons(engine::Node* plate);
    void close();
    void play();
    void unlock();

    int price_ = 0;
    MiniGamePurchaseFinishedDelegate* delegate_ = nullptr;
};

/// Sends the player to the list of games to win a prize.
class MiniGameCommomPopLayer : public MiniGameBaseLayer {
public:
    /// A node for the opener to add over itself. The request becomes the service's current one.
    static engine::Ref<engine::Scene> scene(engine::Ref<MiniGamePropInfo> request);
    bool init() override;

private:
    void playToWin();
};

/// Has the player pick one of up to three boxes, one of which holds the prize of the service's current request.
class MiniGameBoxScene : public MiniGameBaseLayer {
public:
    /// To be pushed. It pops itself and, when the prize was won, the scene below too.
    static engine::Ref<engine::Scene> scene(int boxCount);
    bool init() override;

private:
    void addBoxes(int count);
    void open(engine::Vec2 place);
    void reveal(engine::Node* box);
    void givePrize();
    void leave();

    engine::Node* plate_ = nullptr;
    /// Hidden, and pressed only once the prize has shown.
    engine::MenuItem* done_ = nullptr;
    bool won_ = false;
};
