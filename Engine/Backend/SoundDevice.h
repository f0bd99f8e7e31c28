// The machine's sound output, and the decoding of sound files for it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine::backend {

/// Whether a file is a sound that can be decoded, whole: a cut one is refused. Needs no device.
bool isSoundFile(const std::string& path);

/// One playing of a sound. Destroying it stops it; it must not outlive its device.
class Voice {
public:
    explicit Voice(unsigned source) : source_(source) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void play();
    void pause();
    void setGain(float gain);
    bool isOver() const;

private:
    unsigned source_;
};

class SoundDevice {
public:
    /// Null when the machine has none. Only one is open at a time.
    static std::unique_ptr<SoundDevice> open();
    /// Keeps the sound libraries from printing what they try, as `open` does first. It sets a variable of the
    /// environment, which no other thread may read meanwhile.
    static void hushLibraries();

    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    /// Stops the reading of files in the background first; those not read by then are never reported.
    ~SoundDevice();

    /// Decodes a file and keeps it; false when it is damaged.
    bool load(const std::string& path);
    /// Loads a file on the device's own thread, one after another in the order asked, and then calls `done` on that
    /// thread with whether it could.
    void loadInBackground(const std::string& path, std::function<void(bool loaded)> done);
    /// A voice for a loaded file, which has not begun to play; null when the device has no voice left.
    std::unique_ptr<Voice> voiceFor(const std::string& path, bool loop, float pitch, float gain);

private:
    class Reader;

    /// Keeps the driver's buffer of a file, unless the file was loaded meanwhile. False without a buffer.
    bool keep(const std::string& path, std::optional<unsigned> buffer);

    std::mutex buffersMutex_;
    std::map<std::string, unsigned> buffers_;
    std::unique_ptr<Reader> reader_;
};

}  // namespace engine::backend
