// The fishing game: a tap shoots the swinging hook out, and what it takes flies into the boat for points.
#pragma once

#include "MiniGames/Common/MiniGameLayer.h"
#include "MiniGames/Fishing/SeaLife.h"

class MiniGameFishingScene : public MiniGameLayer {
public:
    MiniGameFishingScene();
    static engine::Ref<engine::Scene> scene();

    void goStart() override;
    void update(float seconds) override;

protected:
    void setUp() override;
    void playFrame() override;
    bool onTouchBegan(const engine::Touch&) override;

private:
    /// Counts frames towards a wait of some whole seconds, which is drawn anew each time.
    class Wait {
    public:
        /// Whether the wait is over on its last frame, or only on the frame after it.
        enum class Ends { OnItsLastFrame, AfterIt };

        Wait(int leastSeconds, int mostSeconds, Ends ends = Ends::AfterIt)
            : least_(leastSeconds), most_(mostSeconds), ends_(ends) {
            restart();
        }
        void tick() { --framesLeft_; }
        /// True once the wait is over, which starts the next.
        bool restartIfOver();

    private:
        void restart() { framesLeft_ = engine::kFramesPerSecond * createRandomInt(least_, most_); }

        int least_;
        int most_;
        Ends ends_;
        int framesLeft_ = 0;
    };

    void addSeaAndSky();
    void addBoat();
    void addOneFishToScene();
    void addShelleToScene();
    void addBubbleToScene();
    void restartReelSoundAfterPause();

    void moveCatches();
    void offerHook(Catch& thing);
    void retire(Catch& thing);
    void showBonus(const std::string& file, engine::Vec2 at, float rise);

    float seaLine_ = 0;
    Catch::Flight flight_;
    FishHook* hook_ = nullptr;
    std::vector<engine::Ref<Catch>> catches_;
    int shells_ = 0;
    Wait specialWait_{5, 15};
    Wait shellWait_{3, 8};
    Wait bubbleWait_{3, 6, Wait::Ends::OnItsLastFrame};
    bool pauseSeen_ = false;
};
