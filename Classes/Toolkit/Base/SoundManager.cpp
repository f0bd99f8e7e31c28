#include "Toolkit/Base/SoundManager.h"

#include <utility>

using namespace engine;

namespace kb {

void SoundManager::playSound(const std::string& file, bool loop) {
    if (!enabled) return;
    if (const audio::EffectId effect = audio::playEffect(file, loop)) lastEffect_ = effect;
}

void SoundManager::playBgSound() {
    if (enabled) audio::playMusic("sound/game.mp3");
}

void SoundManager::playButtonSound() {
    playSound("sound/sub_button.mp3");
}

void SoundManager::stopCurSound() {
    if (lastEffect_ != 0) audio::stopAllEffects();
}

void SoundManager::stopBgSound() {
    audio::stopMusic();
}

void playTouchSound() {
    audio::playEffect("sound/touch.mp3");
}

void LoopingSound::start(const std::string& file, float gain) {
    stop();
    effect_ = audio::playEffect(file, true, 1, gain);
}

void LoopingSound::stop() {
    if (effect_ != 0) audio::stopEffect(std::exchange(effect_, 0));
}

}  // namespace kb
