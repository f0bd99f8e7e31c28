// Music and effects behind the title scene's music switch.
#pragma once

#include <string>

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Node.h"
#include "Toolkit/Base/Singleton.h"

namespace kb {

class SoundManager : public Singleton<SoundManager> {
public:
    void playSound(const std::string& file, bool loop = false);
    void playBgSound();
    void playButtonSound();
    /// Stops every effect, wherever it was started, when the last effect asked of the manager was played: after one
    /// that the engine could not play (a missing file) it stops nothing.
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

/// A looping effect that is heard only while its node runs: it is silent under a pushed scene, and ends with its own.
class LoopingSound {
public:
    /// Replaces the loop that this object is playing.
    void start(engine::Node* source, const std::string& file, float gain = 1);
    void stop();

private:
    engine::WeakRef<engine::Node> speaker_;
};

}  // namespace kb
