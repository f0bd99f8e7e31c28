#include "Engine/Audio/Audio.h"

#include <future>

#include "Engine/Backend/SoundDevice.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Storage/Files.h"

namespace engine::audio {
namespace {

using backend::SoundDevice;

constexpr size_t kMaxOneShots = 32;

struct Playing : Effect {
    std::unique_ptr<backend::Voice> voice;  // null in silence, and while the device reads the file
    /// The full path of music whose file the device is still reading. Such music counts as playing, and is heard
    /// once the file has been read.
    std::string awaitedPath;

    bool isOver() const { return voice ? voice->isOver() : !loop && awaitedPath.empty(); }

    void setVolume(float volume) const {
        if (voice) voice->setGain(gain * volume);
    }

    void setPaused(bool pause) {
        if (paused == pause || isOver()) return;
        paused = pause;
        if (voice) pause ? voice->pause() : voice->play();
    }
};

struct Mixer {
    std::unique_ptr<SoundDevice> device;
    /// A device that another thread opens. Until it has, nothing here may be used but the wait for it.
    std::future<std::unique_ptr<SoundDevice>> opening;
    /// Tells a device from those opened before it.
    int deviceNumber = 0;
    std::map<std::string, bool> usable;  // by full path
    std::set<std::string> beingRead;     // by full path, by the device
    Playing music;
    std::vector<Playing> effects;
    float musicVolume = 1;
    float effectsVolume = 1;
    Effect lastEffect;
    std::map<std::string, int> timesPlayed;
};

// Never destroyed: the game's singletons may stop their sounds at exit.
Mixer& mixer() {
    static auto* instance = new Mixer;
    return *instance;
}

/// The full path of a sound that can be played, else "".
std::string load(const std::string& file) {
    const std::string path = files::fullPath(file);
    if (path.empty()) {
        log::error("missing sound \"%s\"", file.c_str());
        return "";
    }
    const auto [entry, isNew] = mixer().usable.try_emplace(path);
    if (isNew) entry->second = mixer().device ? mixer().device->load(path) : backend::isSoundFile(path);
    if (!entry->second) log::error("damaged sound \"%s\"", file.c_str());
    return entry->second ? path : "";
}

/// Gives the sound its voice, which plays unless the sound is paused.
void giveVoice(Playing& sound, const std::string& path, float volume) {
    sound.voice = mixer().device->voiceFor(path, sound.loop, sound.pitch, sound.gain * volume);
    if (sound.voice && !sound.paused) sound.voice->play();
}

std::optional<Playing> start(const Effect& sound, float volume) {
    const std::string path = load(sound.file);
    if (path.empty()) return std::nullopt;
    ++mixer().timesPlayed[sound.file];
    Playing playing{sound};
    if (mixer().device) giveVoice(playing, path, volume);
    return playing;
}

/// On the game's thread, once the device has read a file: music that awaits it is heard, and an effect loaded ahead
/// is ready for its first play.
void fileRead(const std::string& path, bool loaded) {
    mixer().beingRead.erase(path);
    // A play meanwhile decoded the file itself, and said if it was damaged.
    const bool wasPlayed = mixer().usable.contains(path);
    mixer().usable[path] = loaded;
    Playing& music = mixer().music;
    if (music.awaitedPath != path) {
        if (!loaded && !wasPlayed) log::error("damaged sound \"%s\"", path.c_str());
        return;
    }
    music.awaitedPath.clear();
    if (loaded) return giveVoice(music, path, musicVolume());
    log::error("damaged sound \"%s\"", music.file.c_str());
    stopMusic();
}

/// Has the device read the file on its own thread, unless it is reading it already.
void readAside(const std::string& path) {
    if (!mixer().beingRead.insert(path).second) return;
    mixer().device->loadInBackground(path, [path, device = mixer().deviceNumber](bool loaded) {
        director().scheduler().post([path, device, loaded] {
            if (mixer().device && mixer().deviceNumber == device) fileRead(path, loaded);
        });
    });
}

/// Music is long, and decoding it would hold up a frame; so the device reads it on its own thread meanwhile.
void startWhenRead(const Effect& music, const std::string& path) {
    ++mixer().timesPlayed[music.file];
    mixer().music = {music};
    mixer().music.awaitedPath = path;
    readAside(path);
}

bool install(std::unique_ptr<SoundDevice> device) {
    static int opened = 0;
    mixer().usable.clear();
    mixer().device = std::move(device);
    mixer().deviceNumber = ++opened;
    if (!mixer().device) log::warning("no sound device; playing silently");
    return mixer().device != nullptr;
}

bool isUnread(const std::string& path) {
    return mixer().device && !path.empty() && !mixer().usable.contains(path);
}

void dropFinishedEffects() {
    std::erase_if(mixer().effects, std::mem_fn(&Playing::isOver));
}

void makeRoomForEffect() {
    dropFinishedEffects();
    auto& effects = mixer().effects;
    const auto oldest = std::ranges::find(effects, false, &Playing::loop);
    if (effects.size() >= kMaxOneShots && oldest != effects.end()) effects.erase(oldest);
}

}  // namespace

bool openDevice() {
    if (mixer().device) return true;
    return install(mixer().opening.valid() ? mixer().opening.get() : SoundDevice::open());
}

void openDeviceAside() {
    if (mixer().device || mixer().opening.valid()) return;
    SoundDevice::hushLibraries();  // here, since the thread that opens the window reads the environment
    mixer().opening = std::async(std::launch::async, SoundDevice::open);
}

void shutDown() {
    stopMusic();
    stopAllEffects();
    mixer() = {};
}

void playMusic(const std::string& file, bool loop) {
    stopMusic();
    const Effect music{.file = file, .loop = loop};
    if (const std::string path = files::fullPath(file); isUnread(path)) return startWhenRead(music, path);
    if (auto playing = start(music, musicVolume())) mixer().music = std::move(*playing);
}

void stopMusic() {
    mixer().music = {};
}

void pauseMusic() {
    mixer().music.setPaused(true);
}

void resumeMusic() {
    mixer().music.setPaused(false);
}

bool isMusicPlaying() {
    return !mixer().music.isOver() && !mixer().music.paused;
}

std::string currentMusic() {
    if (mixer().music.isOver()) stopMusic();
    return mixer().music.file;
}

float musicVolume() {
    return mixer().musicVolume;
}

void setMusicVolume(float volume) {
    mixer().musicVolume = std::clamp(volume, 0.f, 1.f);
    mixer().music.setVolume(musicVolume());
}

EffectId playEffect(const std::string& file, bool loop, float pitch, float gain) {
    makeRoomForEffect();
    const Effect effect{std::max(lastEffect().id + 1, 1u), file, loop, pitch, gain};
    auto playing = start(effect, effectsVolume());
    if (!playing) return 0;
    mixer().lastEffect = effect;
    mixer().effects.push_back(std::move(*playing));
    return effect.id;
}

void stopEffect(EffectId id) {
    std::erase_if(mixer().effects, [id](const Playing& effect) { return effect.id == id; });
}

void stopAllEffects() {
    mixer().effects.clear();
}

void pauseAllEffects() {
    for (Playing& effect : mixer().effects) effect.setPaused(true);
}

void resumeAllEffects() {
    for (Playing& effect : mixer().effects) effect.setPaused(false);
}

bool preloadEffect(const std::string& file) {
    const std::string path = files::fullPath(file);
    if (!isUnread(path)) return !load(file).empty();
    readAside(path);
    return true;
}

float effectsVolume() {
    return mixer().effectsVolume;
}

void setEffectsVolume(float volume) {
    mixer().effectsVolume = std::clamp(volume, 0.f, 1.f);
    for (const Playing& effect : mixer().effects) effect.setVolume(effectsVolume());
}

std::vector<Effect> activeEffects() {
    dropFinishedEffects();
    return {mixer().effects.begin(), mixer().effects.end()};
}

bool isLooping(const std::string& file) {
    return std::ranges::any_of(mixer().effects,
                               [&](const Playing& effect) { return effect.loop && effect.file == file; });
}

int timesPlayed(const std::string& file) {
    const auto found = mixer().timesPlayed.find(file);
    return found == mixer().timesPlayed.end() ? 0 : found->second;
}

const Effect& lastEffect() {
    return mixer().lastEffect;
}

}  // namespace engine::audio
