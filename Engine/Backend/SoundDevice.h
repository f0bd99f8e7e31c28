// The machine's sound output, and the decoding of sound files for it.
#pragma once

#include <map>
#include <memory>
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

    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Decodes a file and keeps it; false when it is damaged.
    bool load(const std::string& path);
    /// Starts a loaded file; null when the device has no voice left.
    std::unique_ptr<Voice> start(const std::string& path, bool loop, float pitch, float gain);

private:
    std::map<std::string, unsigned> buffers_;
};

}  // namespace engine::backend
