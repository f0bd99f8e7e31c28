/*
 * Hands the manager's sounds to the engine's audio calls, and ties each LoopingSound to a child
 * node. The child starts the effect when it enters the running scene and stops it on exit, so a
 * loop follows its source node and not the manager's switch.
 */
#include "Toolkit/Base/SoundManager.h"

#include <utility>

using namespace engine;

namespace kb {
namespace {

class Speaker : public Node {
public:
    Speaker(std::string file, float gain) : file_(std::move(file)), gain_(gain) {}

private:
    void onEnter() override { effect_ = audio::playEffect(file_, true, 1, gain_); }
    void onExit() override { audio::stopEffect(effect_); }

    std::string file_;
    float gain_;
    audio::EffectId effect_ = 0;
};

}  // namespace

void SoundManager::playSound(const std::string& file, bool loop) {
    if (!enabled) return;
    lastEffect_ = audio::playEffect(file, loop);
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

void LoopingSound::start(Node* source, const std::string& file, float gain) {
    stop();
    speaker_ = source->addChild(make<Speaker>(file, gain));
}

void LoopingSound::stop() {
    // The member is emptied before the node goes, so a second stop does nothing, as when the
    // source has already been destroyed.
    if (const WeakRef<Node> speaker = std::exchange(speaker_, {})) speaker->removeFromParent();
}

}  // namespace kb
