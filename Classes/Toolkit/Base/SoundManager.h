// Music and effects behind the title scene's music switch.
#pragma once

#include <string>

#include "Engine/Audio/Audio.h"
#include "Toolkit/Base/Singleton.h"

namespace kb {

class SoundManager : public Singleton<SoundManager> {
public:
    void playSound(const std::string& file, bool loop = false);
    void playBgSound();
    void playButtonSound();
    /// Stops every effect, wherever it was started, once any has been played through the manager.
    void stopCurSound();
    void stopBgSound();
    void preLoadSound() {}

    /// While it is off, the manager starts nothing.
    bool enabled = true;

private:
    engine::audio::EffectId lastEffect_ = 0;
};

/// The click of most buttons.
void playTouchSound();

/// A looping effect that cannot outlive its owner: make it a member of the scene, and it ends when that is left for
/// good.
class LoopingSound {
public:
    LoopingSound() = default;
    LoopingSound(const LoopingSound&) = delete;
    LoopingSound& operator=(const LoopingSound&) = delete;
    ~LoopingSound() { stop(); }

    /// Replaces the loop that this object is playing.
    void start(const std::string& file, float gain = 1);
    void stop();

private:
    engine::audio::EffectId effect_ = 0;
};

}  // namespace kb
