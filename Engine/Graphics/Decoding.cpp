#include "Engine/Graphics/Decoding.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <bit>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <thread>

#include "Engine/Backend/ImageCodec.h"
#include "Engine/Graphics/Premultiply.h"

namespace engine {
namespace {

/// Beside the game's own thread and the driver's, which draw.
constexpr int kWorkers = 3;
/// Decoding ahead must not take the processor from the frame that is being made.
constexpr int kWorkerNiceness = 10;

/// Holds no decoding alive: one whose texture has died is skipped. A fork takes no workers along, so the queue lets
/// the work under way end first and the copy starts workers of its own; nothing in the copy then waits on a decoding
/// that no thread will finish.
class Queue {
public:
    Queue() { pthread_atfork(beforeFork, afterForkInParent, afterForkInCopy); }

    void add(const std::shared_ptr<Decoding>& decoding, bool first) {
        {
            const std::lock_guard lock(mutex_);
            startWorkers();
            first ? waiting_.push_front(decoding) : waiting_.push_back(decoding);
        }
        woken_.notify_one();
    }

private:
    void startWorkers() {
        while (workers_ < kWorkers) {
            std::thread([this] { work(); }).detach();
            ++workers_;
        }
    }

    // The queue is never destroyed, so the workers may wait on it to the end of the process.
    [[noreturn]] void work() {
        setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), kWorkerNiceness);
        for (;;) {
            std::unique_lock lock(mutex_);
            woken_.wait(lock, [this] { return !waiting_.empty(); });
            const std::shared_ptr<Decoding> next = waiting_.front().lock();
            waiting_.pop_front();
            ++busy_;
            lock.unlock();
            if (next) next->runIfQueued();
            lock.lock();
            --busy_;
            lock.unlock();
            idle_.notify_all();
        }
    }

    static void beforeFork();
    static void afterForkInParent();
    static void afterForkInCopy();

    std::mutex mutex_;
    std::condition_variable woken_;
    std::condition_variable idle_;
    std::deque<std::weak_ptr<Decoding>> waiting_;
    int workers_ = 0;
    int busy_ = 0;
};

Queue& queue() {
    static Queue& instance = *new Queue;
    return instance;
}

// The queue stays locked across the fork, so that no worker begins anything meanwhile.
void Queue::beforeFork() {
    std::unique_lock lock(queue().mutex_);
    queue().idle_.wait(lock, [] { return queue().busy_ == 0; });
    lock.release();
}

void Queue::afterForkInParent() {
    queue().mutex_.unlock();
}

// The copy has none of the threads that waited on the queue's lock and signals: it makes those anew, and its workers.
void Queue::afterForkInCopy() {
    Queue& copy = queue();
    new (&copy.mutex_) std::mutex;
    new (&copy.woken_) std::condition_variable;
    new (&copy.idle_) std::condition_variable;
    copy.workers_ = 0;
}

/// Two channels at a time in one word, red and blue in its low bytes of 16 bits and green alone, each rounded as
/// `multiplyBytes` does: a frame that first draws a picture may be waiting for this. An opaque pixel stays as it is,
/// since a byte times 255 is that byte.
void premultiplyAll(std::span<Color> pixels) {
    static_assert(std::endian::native == std::endian::little, "red is the word's lowest byte");
    constexpr uint32_t kLowBytes = 0x00ff00ff, kHalves = 0x00800080;
    const auto rounded = [](uint32_t products) { return (products + (products >> 8 & kLowBytes)) >> 8 & kLowBytes; };
    for (Color& pixel : pixels) {
        const auto word = std::bit_cast<uint32_t>(pixel);
        const uint32_t alpha = word >> 24;
        const uint32_t redAndBlue = rounded((word & kLowBytes) * alpha + kHalves);
        const uint32_t green = rounded((word >> 8 & 0xff) * alpha + kHalves) & 0xff;
        pixel = std::bit_cast<Color>(redAndBlue | green << 8 | alpha << 24);
    }
}

}  // namespace

Decoding::Decoding(std::string encoded, Image image)
    : encoded_(std::move(encoded)), image_(std::move(image)), bytes_(encoded_.size() + image_.pixels().size_bytes()) {}

std::shared_ptr<Decoding> Decoding::start(std::string encoded) {
    auto decoding = std::make_shared<Decoding>(std::move(encoded));
    queue().add(decoding, false);
    return decoding;
}

std::shared_ptr<Decoding> Decoding::of(Image image) {
    return std::make_shared<Decoding>(std::string(), std::move(image));
}

void Decoding::finishAll(std::span<const std::shared_ptr<Decoding>> decodings) {
    std::vector<std::shared_ptr<Decoding>> due;
    std::ranges::copy_if(decodings, std::back_inserter(due), [](const auto& each) { return each->state_ == kQueued; });
    // Biggest first, so that the last one to finish is small.
    std::ranges::sort(due, std::greater(), &Decoding::bytes_);
    if (due.size() > 1) {
        for (auto each = due.rbegin(); each != due.rend(); ++each) queue().add(*each, true);
    }
    for (const auto& decoding : due) decoding->runIfQueued();
    for (const auto& decoding : decodings) decoding->wait();
}

// Runs on any thread, so it touches nothing but this decoding.
void Decoding::runIfQueued() {
    int queued = kQueued;
    if (!state_.compare_exchange_strong(queued, kRunning)) return;
    if (!encoded_.empty()) image_ = codec::decode(std::exchange(encoded_, {})).value_or(Image());
    const std::span<Color> pixels = image_.pixels();
    opaque_ = !pixels.empty() && std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
    if (!opaque_) premultiplyAll(pixels);
    state_ = kDone;
    state_.notify_all();
}

void Decoding::wait() {
    for (int state = state_; state != kDone; state = state_) state_.wait(state);
}

}  // namespace engine
