#include "Engine/Backend/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>
#include <sndfile.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <thread>

namespace engine::backend {
namespace {

class SoundFile {
public:
    explicit SoundFile(const std::string& path) : file_(sf_open(path.c_str(), SFM_READ, &info_), sf_close) {}

    bool isPlayable() const { return file_ && info_.samplerate > 0 && (info_.channels == 1 || info_.channels == 2); }
    /// Whether the data goes on as far as the header says; a cut file stops short. Far cheaper than decoding it all.
    bool reachesItsEnd() {
        std::array<float, 2> last;
        return info_.frames > 0 && sf_seek(file_.get(), info_.frames - 1, SEEK_SET) >= 0 &&
               sf_readf_float(file_.get(), last.data(), 1) == 1;
    }
    bool isComplete(const std::vector<int16_t>& samples) const {
        return !samples.empty() && std::ssize(samples) >= info_.frames * info_.channels;
    }
    ALenum format() const { return info_.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }
    int sampleRate() const { return info_.samplerate; }

    // Reads until the data ends, since a damaged header may promise any length. Decoded MP3 can overshoot the
    // full scale, which would wrap round if it were read as integers. A stop leaves the samples incomplete.
    std::vector<int16_t> samples(const std::stop_token& stop) {
        std::vector<int16_t> samples;
        std::array<float, 8192> chunk;
        for (sf_count_t count;
             !stop.stop_requested() && (count = sf_read_float(file_.get(), chunk.data(), chunk.size())) > 0;) {
            for (float sample : std::span(chunk).first(count)) {
                samples.push_back(static_cast<int16_t>(std::fmin(std::fmax(sample, -1.f), 1.f) * INT16_MAX));
            }
        }
        return samples;
    }

private:
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file_;
};

/// A new buffer of the driver with the whole of a file; none when the file is damaged or the stop came first.
std::optional<unsigned> decodeIntoBuffer(const std::string& path, const std::stop_token& stop = {}) {
    SoundFile file(path);
    if (!file.isPlayable()) return std::nullopt;
    const std::vector<int16_t> samples = file.samples(stop);
    if (!file.isComplete(samples)) return std::nullopt;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto size = static_cast<ALsizei>(std::span(samples).size_bytes());
    alBufferData(buffer, file.format(), samples.data(), size, file.sampleRate());
    // The driver's error flag is shared by every thread, so the size that it holds tells whether it took the data.
    ALint stored = 0;
    alGetBufferi(buffer, AL_SIZE, &stored);
    if (stored == size) return buffer;
    alDeleteBuffers(1, &buffer);
    return std::nullopt;
}

void sayNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// With no sound card, OpenAL and ALSA beneath it print a line for everything that they try. KELBRA_LOG lets them.
void SoundDevice::hushLibraries() {
    if (std::getenv("KELBRA_LOG")) return;
    ::setenv("ALSOFT_LOGLEVEL", "0", false);
    using Printer = decltype(&sayNothing);
    void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY);
    const auto setPrinter =
        reinterpret_cast<int (*)(Printer)>(alsa ? ::dlsym(alsa, "snd_lib_error_set_handler") : nullptr);
    if (setPrinter) setPrinter(sayNothing);
}

/// The device's own thread, which loads files one after another.
class SoundDevice::Reader {
public:
    explicit Reader(SoundDevice& device) : thread_([this, &device](std::stop_token stop) { run(device, stop); }) {}

    void add(std::string path, std::function<void(bool loaded)> done) {
        {
            std::scoped_lock lock(mutex_);
            jobs_.push_back({std::move(path), std::move(done)});
        }
        added_.notify_one();
    }

private:
    struct Job {
        std::string path;
        std::function<void(bool loaded)> done;
    };

    void run(SoundDevice& device, const std::stop_token& stop) {
        while (std::optional<Job> job = next(stop)) {
            const bool loaded = device.keep(job->path, decodeIntoBuffer(job->path, stop));
            if (!stop.stop_requested()) job->done(loaded);
        }
    }

    std::optional<Job> next(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        if (!added_.wait(lock, stop, [this] { return !jobs_.empty(); })) return std::nullopt;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<Job> jobs_;
    std::jthread thread_;  // Last, so that it has stopped before the rest goes.
};

bool isSoundFile(const std::string& path) {
    SoundFile file(path);
    return file.isPlayable() && file.reachesItsEnd();
}

Voice::~Voice() {
    alDeleteSources(1, &source_);
}

void Voice::play() {
    alSourcePlay(source_);
}

void Voice::pause() {
    alSourcePause(source_);
}

void Voice::setGain(float gain) {
    alSourcef(source_, AL_GAIN, gain);
}

bool Voice::isOver() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

std::unique_ptr<SoundDevice> SoundDevice::open() {
    hushLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<SoundDevice>();
}

SoundDevice::~SoundDevice() {
    reader_.reset();
    for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

bool SoundDevice::load(const std::string& path) {
    return keep(path, decodeIntoBuffer(path));
}

void SoundDevice::loadInBackground(const std::string& path, std::function<void(bool loaded)> done) {
    if (!reader_) reader_ = std::make_unique<Reader>(*this);
    reader_->add(path, std::move(done));
}

bool SoundDevice::keep(const std::string& path, std::optional<unsigned> buffer) {
    if (!buffer) return false;
    std::scoped_lock lock(buffersMutex_);
    if (!buffers_.try_emplace(path, *buffer).second) alDeleteBuffers(1, &*buffer);
    return true;
}

std::unique_ptr<Voice> SoundDevice::voiceFor(const std::string& path, bool loop, float pitch, float gain) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (!source) return nullptr;
    {
        std::scoped_lock lock(buffersMutex_);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_.at(path)));
    }
    alSourcei(source, AL_LOOPING, loop);
    alSourcef(source, AL_PITCH, pitch);
    auto voice = std::make_unique<Voice>(source);
    voice->setGain(gain);
    return voice;
}

}  // namespace engine::backend
