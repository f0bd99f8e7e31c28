// What every arcade game shares: its scene with background, top bar and start overlay, a clock that counts frames,
// the score, the game-over banner and the way to the result page. A game gives its rules, builds itself in `setUp`,
// and moves in `playFrame`:
//     MyGame::MyGame() : MiniGameLayer({.id = kSortingGame, .background = "gamebg.jpg", .seconds = 20}) {}
//     Ref<Scene> MyGame::scene() { return sceneOf(make<MyGame>()); }
//     REGISTER_MINI_GAME(kSortingGame, MyGame);
#pragma once

#include "MiniGames/Common/MiniGameCommomBgLayer.h"
#include "MiniGames/Common/MiniGameOverlays.h"
#include "MiniGames/Common/Pieces.h"
#include "MiniGames/MiniGameData.h"
#include "MiniGames/MiniGameService.h"

class MiniGameLayer : public MiniGameBaseLayer,
                      public MiniGameCountDownFinishedDelegate,
                      public MiniGameTapLayerFinishedDelegate,
                      public MiniGameGameOverDelegate {
public:
    enum class Start { CountDown, Tap, AtOnce };
    enum class State { Waiting, Playing, Over };

    struct Rules {
        int id = 0;
        /// Empty when the game draws its own.
        std::string background;
        /// The length of the clock; 0 for a game without one.
        int seconds = 0;
        Start start = Start::CountDown;
        /// Whether the sticker ad has to make way.
        bool hidesStickerAd = false;
        /// Whether the frame in which the game ends still plays, behind the game-over banner.
        bool playsItsLastFrame = false;
    };

    /// Has the service make the game for its id, and `--scene` open it by name. Always true.
    static bool registerGame(int id, const char* name, MiniGameService::SceneFactory scene);

    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }
    int score() const { return score_; }
    void addScore(int points) { score_ += points; }
    /// The frames that the clock has counted.
    int frames() const { return frames_; }
    /// Cut towards 0, and negative once the clock has run over.
    int secondsLeft() const { return (frameLimit_ - frames_) / engine::kFramesPerSecond; }
    void addSeconds(int seconds) { frameLimit_ += seconds * engine::kFramesPerSecond; }

    void goStart() override { state_ = State::Playing; }
    /// Keeps a new best score and opens the result page.
    void ToResult() override;
    /// While playing: `tickClock`, then `endGame` if the target is reached or `isFinished`, and otherwise `playFrame`.
    void update(float) override;

protected:
    /// In the game's scene the background lies at -2 and the game at 0.
    static constexpr int kTopBarZ = 3;

    explicit MiniGameLayer(Rules rules);
    static engine::Ref<engine::Scene> sceneOf(const engine::Ref<MiniGameLayer>& game);

    /// Builds the game. It is already in its scene, which is its `parent()`, and has its top bar.
    virtual void setUp() = 0;
    virtual void playFrame() {}
    /// The game's own end.
    virtual bool isFinished() const { return isTimeUp(); }
    virtual int reward() const { return gameBean_.rewardFor(score_); }
    void onEnter() override;

    /// Counts a frame, and gives the top bar the seconds and the score.
    void tickClock();
    bool isTimeUp() const { return rules_.seconds > 0 && frames_ >= frameLimit_; }
    bool hasReachedTarget() const { return miniGames().targetModeAndReachTheGoal(score_); }
    /// Stops play, with the touch under way, and shows the game-over banner; once only.
    void endGame();
    void setScore(int score) { score_ = score; }
    MiniGameCommomBgLayer* topBar() const { return topBar_; }

private:
    void addStartOverlay();

    Rules rules_;
    MiniGameCommomBgLayer* topBar_ = nullptr;
    State state_ = State::Waiting;
    int score_ = 0;
    int frames_ = 0;
    int frameLimit_;
};

#define REGISTER_MINI_GAME(id, Class) \
    [[maybe_unused]] static const bool is##Class##InArcade = MiniGameLayer::registerGame(id, #Class, Class::scene)
