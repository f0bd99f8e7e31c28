// One instance for the process, made on first use from any thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>

namespace tollan {

namespace detail {
void listMade(void (*forget)(void* slot), void* slot);
}

/// Destroys every instance that a `Slot` holds, the last made first. Each is made again on its next use, as a new
/// process would make it. Only while no other thread is at work.
void forgetSingletons();

/// Room for one object, made in place on first use from any thread, so that it keeps its address when it is made again.
template <class T>
class Slot {
public:
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    T& get() {
        if (T* made = made_.load(std::memory_order_acquire)) return *made;
        std::lock_guard lock(mutex_);
        if (!made_.load(std::memory_order_relaxed)) {
            made_.store(new (storage_) T, std::memory_order_release);
            detail::listMade([](void* slot) { static_cast<Slot*>(slot)->forget(); }, this);
        }
        return *made_.load(std::memory_order_relaxed);
    }

    void forget() {
        if (T* made = made_.exchange(nullptr)) made->~T();
    }

private:
    alignas(T) std::byte storage_[sizeof(T)];
    std::atomic<T*> made_ = nullptr;
    std::mutex mutex_;
};

/// The one object of this class. Only a test's `forgetSingletons` destroys it: destroyed at exit, it would still be
/// reached by the Java side's main loop, which goes on ticking while another thread ends the process.
template <class T>
T& onlyOne() {
    static Slot<T>* const slot = new Slot<T>;
    return slot->get();
}

/// The same for an object that owns threads, which is never made again.
template <class T>
T& onlyOneForGood() {
    static T* const instance = new T;
    return *instance;
}

/// A class whose platform gives its form declares its own `getInstance`, which answers `onlyOne` of that form.
template <class T>
class Singleton {
public:
    static T* getInstance() { return &onlyOne<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
};

}  // namespace tollan
