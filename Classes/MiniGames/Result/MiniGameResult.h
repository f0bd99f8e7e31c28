// The page that closes every game. In free play it shows the score, fills the medal bar and pays the reward, once;
// in target mode it shows whether the target was reached, pays nothing, and reports to the town's request.
#pragma once

#include "MiniGames/Common/MiniGamePopLayer.h"

class PromotionSticker;

class MiniGameResult : public engine::Layer {
public:
    /// A node for the game to add over itself.
    static engine::Ref<engine::Scene> scene(int score, int reward, int best);
    /// The page's large pictures, for the game-over banner to load and hold: the workers decode them meanwhile, so that
    /// the frame that opens the page only shows them.
    static std::vector<engine::Ref<engine::Texture>> loadPicturesAhead();
    bool init() override;
    void update(float) override { ++frames_; }

    /// Whether the buttons act yet. They wait a moment, so that a finger that is still playing does not hit them.
    bool isReady() const { return frames_ >= kGuardFrames; }

private:
    static constexpr int kGuardFrames = 31;

    void initResultLayer(int best);
    void addScores(engine::Node* panel, int best);
    void nomalCallBack();
    void initTargerResultLayer();
    void addTargetButtons(engine::Node* panel);

    void Quit();
    void Restart();
    void upLoadData();

    MINIGAMEUI::MiniGamePopLayer* veil_ = nullptr;
    /// Null when no app is promoted.
    PromotionSticker* sticker_ = nullptr;
    engine::MenuItem* quitButton_ = nullptr;
    int gameId_ = 0;
    int score_ = 0;
    int reward_ = 0;
    bool reached_ = false;
    bool paid_ = false;
    int frames_ = 0;
};
