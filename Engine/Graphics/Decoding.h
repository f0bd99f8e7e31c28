// The pixels of a picture, made ready for the driver on a few worker threads from the moment its file is loaded, so
// that the frame that first draws it seldom has to wait. A picture that nothing holds any longer is not decoded.
#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>

#include "Engine/Graphics/Image.h"

namespace engine {

class Decoding {
public:
    /// Queues the decoding of a PNG or JPEG whose size is known.
    static std::shared_ptr<Decoding> start(std::string encoded);
    /// Pixels that are there already; they are only checked and premultiplied, by the first thread that needs them.
    static std::shared_ptr<Decoding> of(Image image);

    /// Waits until all are done. Those that no worker has begun go to the front of the queue, and this thread helps.
    static void finishAll(std::span<const std::shared_ptr<Decoding>> decodings);

    bool isDone() const { return state_ == kDone; }
    /// Once done: premultiplied, and empty when the bytes could not be decoded.
    Image& image() { return image_; }
    /// Once done: whether no pixel lets anything through.
    bool isOpaque() const { return opaque_; }

    explicit Decoding(std::string encoded, Image image = {});
    /// Does the work unless another thread has begun it; any thread may call it.
    void runIfQueued();

private:
    enum State { kQueued, kRunning, kDone };

    void wait();

    std::string encoded_;
    Image image_;
    bool opaque_ = false;
    const size_t bytes_;  ///< Of the work, roughly.
    std::atomic<int> state_ = kQueued;
};

}  // namespace engine
