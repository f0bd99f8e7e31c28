// The result page's bar between a game's medal and its next, and the celebration when the next is won.
// Its origin is the middle of the bar.
#pragma once

#include "MiniGames/Common/MiniGamePopLayer.h"

class MedalBar : public engine::Node {
public:
    /// `onBonus` hears what a new medal earns; `onSettled` that the player may go on.
    MedalBar(int gameId, std::function<void(int)> onBonus, std::function<void()> onSettled);

    /// Stores the experience at once, and shows it filling the bar.
    void gain(int experience);

private:
    engine::Sprite* addMedal(bool next);
    void medalUpCallBack();
    /// A medal's place in the panel's space.
    engine::Vec2 onPanel(const engine::Node* medal) const;
    void addNight();
    void medalUpCallBack1();
    void addCongratulation();
    void continuLevelUp();
    void continuLevelUp1();

    int gameId_;
    std::function<void(int)> onBonus_;
    std::function<void()> onSettled_;
    engine::Sprite* frame_;
    engine::ProgressTimer* bar_;
    engine::Sprite* medal_;
    engine::Sprite* nextMedal_;
    engine::Sprite* bigMedal_ = nullptr;
    MINIGAMEUI::MiniGamePopLayer* night_ = nullptr;
    engine::Vec2 smallScale_{1, 1};
    int endPercent_ = 0;
};
