// The hover-board race of the park: coins earn medals until a crash brings the alert, which retries or leaves.
// It is pushed, and leaves by popping itself.
#pragma once

#include "MiniGames/Parkour/Medals.h"
#include "MiniGames/Parkour/RaceWorld.h"

class ParkourScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene();
    bool init() override;

    int getGameScore() const { return score_; }
    /// Takes up a crashed run again, with its score. No button offers it.
    void goOnPlay();

private:
    void onEnter() override;
    bool addWorld();
    void addAdBar();
    void initTapLayer();
    void goStart();
    void hintShow();

    void AddGameScore();
    void showScore();
    void cupShow();

    void GameOver();
    void fillAlert(engine::Node* alert);
    void ToResultCallBack();
    void restartCallBack();
    void closeAlert(std::function<void()> then);
    void restart();
    void ToResult();

    RaceWorld* world_ = nullptr;
    int score_ = 0;
    Medals medals_;
    engine::Label* scoreLabel_ = nullptr;
    std::array<engine::Sprite*, Medals::kCups> cups_{};
    engine::Sprite* cupPopUp_ = nullptr;
};
