// One piece of music and any number of effects. Until a device is opened, or when there is none, everything works
// the same in silence, except that an effect that does not loop is over at once.
#pragma once

#include <string>
#include <vector>

namespace engine::audio {

/// Names one playing of an effect; 0 names none.
using EffectId = unsigned;

/// False, with a warning, when the machine has no sound device. After openDeviceAside, waits for that device.
bool openDevice();
/// Opens the device on a thread of its own, for a start that has other work meanwhile: a device can take as long to
/// open as a window. Nothing here may be used before openDevice but shutDown, which drops that device unheard of.
void openDeviceAside();
/// Stops everything, and forgets volumes and what was played.
void shutDown();

/// Replaces the music, from its start. A missing or damaged file is logged and leaves silence.
void playMusic(const std::string& file, bool loop = true);
void stopMusic();
void pauseMusic();
/// Goes on with paused music; stopped music stays stopped.
void resumeMusic();
bool isMusicPlaying();
/// The file of the playing or paused music, else "".
std::string currentMusic();
float musicVolume();
void setMusicVolume(float volume);

/// A missing or damaged file is logged and gives 0.
EffectId playEffect(const std::string& file, bool loop = false, float pitch = 1, float gain = 1);
/// An id that is 0 or over is ignored.
void stopEffect(EffectId id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
/// Has the device decode an effect on its own thread, so that its first play need not hold up a frame; a play that
/// comes before it is read decodes it at once, and is heard on time. A damaged file is logged once it has been read.
/// False when the file is missing, or known to be damaged.
bool preloadEffect(const std::string& file);
float effectsVolume();
/// Rules every effect, also those that are playing.
void setEffectsVolume(float volume);

/// An effect that has started and is not over.
struct Effect {
    EffectId id = 0;
    std::string file;
    bool loop = false;
    float pitch = 1;
    float gain = 1;
    bool paused = false;
};

std::vector<Effect> activeEffects();
bool isLooping(const std::string& file);
/// How often a file was started, as music or as an effect.
int timesPlayed(const std::string& file);
/// The effect that was started last.
const Effect& lastEffect();

}  // namespace engine::audio
